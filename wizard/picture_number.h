#pragma once

// The generator that numbers pasted pictures: the classic linear
// congruential rand, values 0 to 32767, so a number always takes five
// digits. The picture page seeds it once per run.
void SeedPictureNumbers(unsigned seed);
int NextPictureNumber();
