// SPDX-License-Identifier: MIT
// The web page's figures, printed (a benchmark, not a test):
//   node bench/perf/web_page.mjs [SITE_DIR] [RUNS]     SITE_DIR defaults to build/web/site
// - navigation to the first paint of the full panel, in headless Chromium
//   from file:// (the first frame with every control built, EditOD focused
//   and the fonts loaded), median of RUNS (at least 20) fresh tabs;
// - a click on BtnOK to the result: when the field is written, and when the
//   frame that shows it starts; median of RUNS clicks;
// - the site's size, every file of its folder.
// Uses puppeteer-core from tests/web (npm ci there first).
import { createRequire } from 'node:module';
import { readdirSync, statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));
const require = createRequire(resolve(here, '../../tests/web/package.json'));
const puppeteer = (await import(pathToFileURL(require.resolve('puppeteer-core')).href)).default;

const site = resolve(process.argv[2] ?? resolve(here, '../../build/web/site'));
const runs = Math.max(20, Number(process.argv[3] ?? 25));
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;

function siteBytes(folder) {
    let bytes = 0;
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
        const path = join(folder, entry.name);
        bytes += entry.isDirectory() ? siteBytes(path) : statSync(path).size;
    }
    return bytes;
}

// In every new document, before the page's own scripts: each frame, whether
// the whole panel is there; the first frame that finds it is the first paint
// of the full panel.
function watchFirstFullFrame() {
    window.fullPanelAt = null;
    const frame = (time) => {
        // Text is drawn once its web font has loaded: until then the panel
        // shows no caption.
        const ready = document.getElementById('LabelRateBi') && document.getElementById('BtnAddClear') &&
            document.activeElement?.id === 'EditOD' && document.fonts.status === 'loaded';
        if (ready) window.fullPanelAt = time; else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

const load = loadavg().map((l) => l.toFixed(2)).join(' ');
const browser = await puppeteer.launch({
    browser: 'chrome', executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
});
const url = pathToFileURL(join(site, 'index.html')).href;

const paints = [];
const contentful = [];
for (let run = 0; run < runs; ++run) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(watchFirstFullFrame);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.fullPanelAt !== null, { timeout: 30000 });
    paints.push(await page.evaluate(() => window.fullPanelAt));
    contentful.push(await page.evaluate(() =>
        performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN));
    await page.close();
}

const page = await browser.newPage();
await page.goto(url, { waitUntil: 'load' });
await page.waitForFunction(() => document.activeElement?.id === 'EditOD', { timeout: 30000 });
// Notes when the result field is written and the start of the frame after it.
await page.evaluate(() => {
    const field = document.getElementById('EditRate');
    const own = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
    window.clickLog = {};
    Object.defineProperty(field, 'value', {
        get() { return own.get.call(this); },
        set(text) {
            own.set.call(this, text);
            if (text && window.clickLog.clicked !== undefined && window.clickLog.written === undefined) {
                window.clickLog.written = performance.now();
                requestAnimationFrame((time) => { window.clickLog.shown = time; });
            }
        },
    });
    // The window's capture runs before the button's own handler.
    window.addEventListener('click', (event) => {
        if (event.target.id === 'BtnOK') window.clickLog.clicked = event.timeStamp;
    }, true);
});
const inputs = { EditOD: '25', EditWT: '2', EditLong: '30', EditWidth: '10', EditWeight1: '10.5',
    EditWeight2: '10.45', EditWeight3: '10.4', EditTime1: '2', EditTime2: '2' };
const written = [];
const shown = [];
for (let run = 0; run < runs; ++run) {
    await page.evaluate((texts) => {
        for (const [id, text] of Object.entries(texts)) document.getElementById(id).value = text;
        document.getElementById('EditRate').value = '';
        window.clickLog = {};
    }, inputs);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await page.click('#BtnOK');
    await page.waitForFunction(() => window.clickLog.shown !== undefined, { timeout: 30000 });
    const log = await page.evaluate(() => window.clickLog);
    written.push(log.written - log.clicked);
    shown.push(log.shown - log.clicked);
}
const result = await page.$eval('#EditRate', (e) => e.value);
await browser.close();

const bytes = siteBytes(site);
console.log(`machine load (1, 5, 15 min): ${load}`);
console.log(`first paint of the full panel, navigation start to the frame: median ${ms(median(paints))} of ${runs}` +
    ` (min ${ms(Math.min(...paints))}, max ${ms(Math.max(...paints))}); first contentful paint median ${ms(median(contentful))}`);
console.log(`calculate click to the result (${result}): written after median ${ms(median(written))},` +
    ` its frame starts after median ${ms(median(shown))} (max ${ms(Math.max(...shown))}), ${runs} clicks`);
console.log(`site: ${bytes} bytes (${(bytes / 1024).toFixed(1)} KiB) in ${site}`);
