// Opens every page (*.htm) under a folder in headless Chromium and fails on
//  - any axe-core violation (WCAG 2.1 A/AA, 2.2 AA, best practice) at the
//    widths of AXE_WIDTHS;
//  - at the widths of LAYOUT_WIDTHS: a page that overflows sideways, an
//    ornament that covers or touches text, and text below 4.5 : 1 (3 : 1 for
//    large text) against the pixels really behind it;
//  - at every width of SWEEP_WIDTHS: a page that overflows sideways.
// Ornaments are the elements hidden from screen readers and the generated
// boxes without text; screenshots with and without them, and one with all
// text made transparent, are compared inside each text's line boxes.
//
// node check_pages.mjs MODULES PAGES SHOTS
//   MODULES: node_modules with axe-core, puppeteer-core and pngjs;
//   PAGES: the folder of pages; SHOTS: where phone-width pictures of the
//   filled projects' pages go. CHROMIUM names the browser program.
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";

const [modules, pagesDir, shotsDir] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(modules), "x.js"));
const puppeteer = require("puppeteer-core");
const { PNG } = require("pngjs");
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

const AXE_WIDTHS = [390, 1280];
const LAYOUT_WIDTHS = [320, 390, 1280];
// Phones to wide screens, the viewer's 900 px among them.
const SWEEP_WIDTHS = Array.from({ length: 49 }, (_, i) => 320 + 20 * i);
const AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];
// Share of a line box's pixels that may fall below the needed contrast:
// antialiased edges of background drawings, nothing a reader would notice.
const CONTRAST_SLACK = 0.01;
// A channel difference this small is rendering noise, not an ornament.
const PIXEL_NOISE = 12;
const TOUCH_MARGIN = 2;
const WORKERS = 4;
// The tallest part of a page pictured at once.
const SHOT_HEIGHT = 6000;

function findPages(dir) {
  const found = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) found.push(...findPages(full));
    else if (entry.name.endsWith(".htm")) found.push(full);
  }
  return found.sort();
}

// How far the page reaches past the viewport's right edge.
function measureOverflow() {
  const rule = document.createElement("style");
  rule.textContent = "html, body { overflow: visible !important; }";
  document.head.appendChild(rule);
  const overflow = document.documentElement.scrollWidth - document.documentElement.clientWidth;
  rule.remove();
  return overflow;
}

async function checkSweep(page, name, failures) {
  const wide = [];
  for (const width of SWEEP_WIDTHS) {
    await page.setViewport({ width, height: 900, deviceScaleFactor: 1 });
    const overflow = await page.evaluate(measureOverflow);
    if (overflow > 0) wide.push(`${width} px by ${overflow} px`);
  }
  if (wide.length) failures.push(`${name} overflows sideways at ${wide.join(", ")}`);
}

// Marks the ornaments and lists every visible text's line boxes with what is
// needed to judge its contrast.
function surveyPage(touchMargin) {
  for (const el of document.querySelectorAll("body *")) {
    if (el.getAttribute("aria-hidden") === "true" && !el.textContent.trim()) el.dataset.ornament = "";
    for (const pseudo of ["before", "after"]) {
      const style = getComputedStyle(el, "::" + pseudo);
      if (/^"\s*"$/.test(style.content)) el.dataset["ornament" + pseudo] = "";
    }
  }
  // Line boxes are measured untransformed and then carried through the
  // transforms of their ancestors, so a rotated card yields its real
  // corners rather than a wider upright box.
  const transformed = [];
  for (const el of document.querySelectorAll("body *")) {
    const style = getComputedStyle(el);
    if (style.transform !== "none")
      transformed.push({ el, matrix: new DOMMatrix(style.transform), origin: style.transformOrigin });
  }
  for (const t of transformed) t.el.style.setProperty("transform", "none", "important");
  for (const t of transformed) {
    const box = t.el.getBoundingClientRect();
    const [ox, oy] = t.origin.split(" ").map(parseFloat);
    t.ox = box.left + scrollX + ox;
    t.oy = box.top + scrollY + oy;
  }
  const place = (el, x, y) => {
    // Innermost first, as the transforms apply.
    const chain = transformed.filter((t) => t.el.contains(el)).sort((a, b) => (a.el.contains(b.el) ? 1 : -1));
    for (const t of chain) {
      const p = t.matrix.transformPoint(new DOMPoint(x - t.ox, y - t.oy));
      x = p.x + t.ox;
      y = p.y + t.oy;
    }
    return [x, y];
  };

  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.data.trim()) continue;
    const parent = node.parentElement;
    if (parent.closest("[aria-hidden=true]")) continue;
    const style = getComputedStyle(parent);
    if (style.visibility !== "visible") continue;
    // Text for screen readers only, clipped to a pixel.
    const box = parent.getBoundingClientRect();
    if (box.width <= 1 && box.height <= 1) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const size = parseFloat(style.fontSize);
    const bold = parseInt(style.fontWeight, 10) >= 700;
    const large = size >= 24 || (bold && size >= 18.66);
    for (const r of range.getClientRects()) {
      if (r.width < 1 || r.height < 1) continue;
      const x = r.left + scrollX, y = r.top + scrollY;
      texts.push({
        text: node.data.trim().slice(0, 40),
        color: style.color,
        large,
        // The corners, in order, of the box grown by m on every side.
        quad: (m) => [place(parent, x - m, y - m), place(parent, x + r.width + m, y - m),
          place(parent, x + r.width + m, y + r.height + m), place(parent, x - m, y + r.height + m)],
      });
    }
  }
  for (const text of texts) {
    text.quad0 = text.quad(0);
    text.quadM = text.quad(touchMargin);
    delete text.quad;
  }
  for (const t of transformed) t.el.style.removeProperty("transform");

  // A quote in a text that ended up inside an attribute leaves names such
  // as `rex"` behind.
  const strays = [];
  for (const el of document.querySelectorAll("*"))
    for (const attr of el.attributes)
      if (!/^[a-z][a-z0-9-]*$/.test(attr.name)) strays.push(`<${el.localName} ${attr.name}>`);
  return { texts, strays };
}

function parseColor(css) {
  const m = css.match(/rgba?\(([^)]+)\)/);
  if (!m) return null;
  const parts = m[1].split(/[ ,/]+/).filter(Boolean).map(Number);
  return { r: parts[0], g: parts[1], b: parts[2], a: parts.length > 3 ? parts[3] : 1 };
}

function luminance(r, g, b) {
  const lin = (c) => {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

function contrast(l1, l2) {
  return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
}

// Offsets into the picture of the pixels whose centres lie in the quad; the
// picture shows the page from top down.
function quadPixels(png, quad, top) {
  quad = quad.map(([x, y]) => [x, y - top]);
  const xs = quad.map((p) => p[0]), ys = quad.map((p) => p[1]);
  const x0 = Math.max(0, Math.floor(Math.min(...xs)));
  const y0 = Math.max(0, Math.floor(Math.min(...ys)));
  const x1 = Math.min(png.width, Math.ceil(Math.max(...xs)));
  const y1 = Math.min(png.height, Math.ceil(Math.max(...ys)));
  const inside = (x, y) => {
    let sign = 0;
    for (let i = 0; i < 4; ++i) {
      const [ax, ay] = quad[i], [bx, by] = quad[(i + 1) % 4];
      const cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
      if (cross !== 0) {
        if (sign && Math.sign(cross) !== sign) return false;
        sign = Math.sign(cross);
      }
    }
    return true;
  };
  const offsets = [];
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x) if (inside(x + 0.5, y + 0.5)) offsets.push((y * png.width + x) * 4);
  return offsets;
}

// A picture of the page from top down, height pixels high.
async function shot(page, css, top, height) {
  const handle = css ? await page.addStyleTag({ content: css }) : null;
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  const clip = { x: 0, y: top, width, height };
  const png = PNG.sync.read(Buffer.from(await page.screenshot({ clip, captureBeyondViewport: true })));
  if (handle) await handle.evaluate((el) => el.remove());
  return png;
}

// The parts of the page that are pictured: all of it, or the top and the
// bottom of a page too tall for one picture (a project filled to its
// limits).
function shotWindows(height) {
  if (height <= 2 * SHOT_HEIGHT) return [{ top: 0, height }];
  return [{ top: 0, height: SHOT_HEIGHT }, { top: height - SHOT_HEIGHT, height: SHOT_HEIGHT }];
}

async function checkLayout(page, name, width, failures, shotFile) {
  const overflow = await page.evaluate(measureOverflow);
  const { texts, strays } = await page.evaluate(surveyPage, TOUCH_MARGIN);
  for (const stray of strays) failures.push(`${name} at ${width} px: stray attribute ${stray}`);
  if (overflow > 0) failures.push(`${name} at ${width} px: the page overflows sideways by ${overflow} px`);
  const height = await page.evaluate(() => document.documentElement.scrollHeight);
  const reported = new Set();
  for (const { top, height: windowHeight } of shotWindows(height)) {
    const full = await shot(page, "", top, windowHeight);
    if (shotFile && top === 0) fs.writeFileSync(shotFile, PNG.sync.write(full));
    const bare = await shot(
      page,
      "[data-ornament] { visibility: hidden !important; }" +
        "[data-ornamentbefore]::before, [data-ornamentafter]::after { visibility: hidden !important; }",
      top,
      windowHeight,
    );
    const behind = await shot(
      page,
      "*, *::before, *::after, *::marker { color: transparent !important; text-shadow: none !important;" +
        " -webkit-text-fill-color: transparent !important; text-decoration-color: transparent !important; }",
      top,
      windowHeight,
    );
    const sizes = [full, bare, behind].map((png) => `${png.width}x${png.height}`);
    if (new Set(sizes).size !== 1) {
      failures.push(`${name} at ${width} px: hiding the ornaments or the text changed the page's size`);
      return;
    }
    for (const box of texts) checkText(box, full, bare, behind, top, `${name} at ${width} px`, reported, failures);
  }
}

// Whether an ornament touches the text's line box, and its contrast over
// what is behind it.
function checkText(box, full, bare, behind, top, at, reported, failures) {
  let touched = 0;
  for (const o of quadPixels(full, box.quadM, top)) {
    const d = Math.max(
      Math.abs(full.data[o] - bare.data[o]),
      Math.abs(full.data[o + 1] - bare.data[o + 1]),
      Math.abs(full.data[o + 2] - bare.data[o + 2]),
    );
    if (d > PIXEL_NOISE) ++touched;
  }
  const where = `${at}: "${box.text}"`;
  if (touched > 0 && !reported.has("o" + where)) {
    reported.add("o" + where);
    failures.push(`${where} is covered or touched by an ornament (${touched} px)`);
  }
  const color = parseColor(box.color);
  if (!color) return;
  const needed = box.large ? 3 : 4.5;
  const ratios = [];
  for (const o of quadPixels(behind, box.quad0, top)) {
    const br = behind.data[o], bg = behind.data[o + 1], bb = behind.data[o + 2];
    const a = color.a;
    const lt = luminance(color.r * a + br * (1 - a), color.g * a + bg * (1 - a), color.b * a + bb * (1 - a));
    ratios.push(contrast(lt, luminance(br, bg, bb)));
  }
  if (!ratios.length) return;
  ratios.sort((p, q) => p - q);
  const low = ratios[Math.floor(ratios.length * CONTRAST_SLACK)];
  if (low < needed && !reported.has("c" + where)) {
    reported.add("c" + where);
    failures.push(`${where} has contrast ${low.toFixed(2)} : 1 over its background (${needed} : 1 needed)`);
  }
}

async function checkAxe(page, name, width, failures) {
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(
    (tags) => axe.run(document, { runOnly: { type: "tag", values: tags }, resultTypes: ["violations"] }),
    AXE_TAGS,
  );
  for (const v of result.violations)
    for (const node of v.nodes)
      failures.push(`${name} at ${width} px: axe ${v.id} (${v.help}) at ${node.target.join(" ")}`);
}

async function main() {
  const pages = findPages(pagesDir);
  fs.mkdirSync(shotsDir, { recursive: true });
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--hide-scrollbars",
    "--font-render-hinting=none",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const failures = [];
  const jobs = [];
  for (const file of pages) {
    for (const width of new Set([...AXE_WIDTHS, ...LAYOUT_WIDTHS])) jobs.push({ file, width });
    jobs.push({ file, width: 0 });
  }
  let next = 0;
  // One browser per worker: a headless browser draws only its front tab.
  async function worker() {
    const userDataDir = fs.mkdtempSync(path.join(fs.realpathSync(process.env.TMPDIR || "/tmp"), "folivo-a11y-"));
    const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM, headless: true, userDataDir, args });
    try {
      const page = await browser.newPage();
      while (next < jobs.length) {
        const { file, width } = jobs[next++];
        const name = path.relative(pagesDir, file);
        if (width === 0) {
          await page.goto("file://" + path.resolve(file), { waitUntil: "load" });
          await checkSweep(page, name, failures);
          continue;
        }
        await page.setViewport({ width, height: width < 800 ? 844 : 900, deviceScaleFactor: 1 });
        await page.goto("file://" + path.resolve(file), { waitUntil: "load" });
        await page.evaluate(() => document.fonts.ready);
        // Named by the style sheet: rep-explorer-index.png and so on.
        const sheet = await page.evaluate(() => document.querySelector("link[rel=stylesheet]")?.getAttribute("href"));
        const phoneShot =
          width === 390 && /-filled\//.test(name) && sheet
            ? path.join(shotsDir, sheet.replace(/\.css$/, "-") + path.basename(name).replace(/\.htm$/, ".png"))
            : null;
        if (LAYOUT_WIDTHS.includes(width)) await checkLayout(page, name, width, failures, phoneShot);
        if (AXE_WIDTHS.includes(width)) await checkAxe(page, name, width, failures);
      }
    } finally {
      await browser.close();
      fs.rmSync(userDataDir, { recursive: true, force: true });
    }
  }
  // Every worker closes its browser before a failure of one ends the run.
  const done = await Promise.allSettled(Array.from({ length: WORKERS }, worker));
  for (const d of done) if (d.status === "rejected") throw d.reason;
  failures.sort();
  for (const f of failures) console.error(f);
  if (failures.length) {
    console.error(`accessibility check failed: ${failures.length} problems in ${pages.length} pages`);
    process.exit(1);
  }
  console.log(
    `accessibility check passed: ${pages.length} pages at ${[...LAYOUT_WIDTHS].join(", ")} px, ` +
      `no sideways scrolling from ${SWEEP_WIDTHS[0]} to ${SWEEP_WIDTHS.at(-1)} px`,
  );
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
