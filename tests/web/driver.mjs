// SPDX-License-Identifier: MIT
// The shared driver of the page's tests: starts Debian's Chromium and Firefox
// through puppeteer-core, opens the page from file://, and answers the
// questions every area asks (a control's rectangle in the panel, the focus,
// every field's text, the box). Every wait ends on a condition.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = resolve(here, '../..');

// The page, the description it is made from and where pictures go; run.sh
// sets them for a build elsewhere.
export const sitePage = resolve(process.env.WEB_SITE_PAGE ?? `${sourceDir}/build/web/site/index.html`);
export const screenshotDir = resolve(process.env.WEB_SCREENSHOTS ?? `${sourceDir}/build/web/screenshots`);
export const description = JSON.parse(
    readFileSync(process.env.WEB_DESCRIPTION ?? `${sourceDir}/build/web/web-tests/description.json`, 'utf8'));
export const sessionFile = JSON.parse(readFileSync(`${sourceDir}/tests/support/sessions.json`, 'utf8'));

export const browsers = {
    chromium: { browser: 'chrome', executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' },
    firefox: { browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr' },
};

// A generous limit for any one condition; a busy 2-core machine is slow, and
// a condition that holds ends the wait at once.
export const patience = 20000;

// Starts the browser headless, in the language given (its preferred one).
export async function launch(name, { language } = {}) {
    const { browser, executablePath } = browsers[name];
    const options = { browser, executablePath, headless: true, protocolTimeout: 120000 };
    if (name === 'chromium') {
        // As root Chromium refuses its sandbox; the page is our own.
        options.args = ['--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--font-render-hinting=none'];
        if (language) options.args.push(`--lang=${language}`, `--accept-lang=${language}`);
    } else if (language) {
        options.extraPrefsFirefox = { 'intl.accept_languages': language, 'intl.locale.requested': language };
    }
    return puppeteer.launch(options);
}

// Opens the page in a fresh tab of 1024 x 768 and waits until it is ready
// (EditOD has the focus once the panel is built). Records every request,
// page error and console error for the checks that want none.
export async function openPage(browser) {
    const page = await browser.newPage();
    const record = { requests: [], errors: [] };
    page.on('request', (request) => record.requests.push(request.url()));
    page.on('pageerror', (error) => record.errors.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error') record.errors.push(message.text());
    });
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(pathToFileURL(sitePage).href, { waitUntil: 'load' });
    await page.waitForFunction(() => document.activeElement?.id === 'EditOD', { timeout: patience });
    page.record = record;
    return page;
}

// Runs `body` with a fresh page, closing it whatever happens.
export async function withPage(browser, body) {
    const page = await openPage(browser);
    try {
        await body(page);
        assert.deepEqual(page.record.errors, [], 'the page reported no error');
    } finally {
        await page.close();
    }
}

export function control(name) {
    const found = description.controls.find((c) => c.name === name);
    assert.ok(found, `the description has ${name}`);
    return found;
}

// Every control's border box relative to the panel's client area, whether
// it is seen, and the panel's own size and place.
export function geometry(page) {
    return page.evaluate((names) => {
        const panel = document.getElementById('Form1');
        const box = panel.getBoundingClientRect();
        const originX = box.left + panel.clientLeft;
        const originY = box.top + panel.clientTop;
        const controls = {};
        for (const name of names) {
            const element = document.getElementById(name);
            if (!element) continue;
            const r = element.getBoundingClientRect();
            const style = getComputedStyle(element);
            controls[name] = {
                left: r.left - originX, top: r.top - originY, width: r.width, height: r.height,
                seen: element.getClientRects().length > 0 && style.visibility !== 'hidden',
            };
        }
        return {
            panel: { left: originX, top: originY, width: panel.clientWidth, height: panel.clientHeight },
            viewport: { width: innerWidth, height: innerHeight },
            controls,
        };
    }, description.controls.map((c) => c.name));
}

export const fieldNames = () => description.controls.filter((c) => c.kind === 'edit').map((c) => c.name);

// Every field's text and the ratio's label, by name.
export function texts(page) {
    return page.evaluate((fields) => {
        const all = {};
        for (const name of fields) all[name] = document.getElementById(name).value;
        all.LabelRateBi = document.getElementById('LabelRateBi').textContent;
        return all;
    }, fieldNames());
}

export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

export async function waitForFocus(page, name) {
    try {
        await page.waitForFunction((id) => document.activeElement?.id === id, { timeout: patience }, name);
    } catch {
        assert.equal(await focused(page), name, 'the focus');
    }
}

// Waits until every named text is as given; then compares, so that a
// mismatch reports the texts themselves.
export async function waitForTexts(page, expected) {
    await page.waitForFunction((wanted) => Object.entries(wanted).every(([name, text]) => {
        const element = document.getElementById(name);
        return element && (element.tagName === 'INPUT' ? element.value : element.textContent) === text;
    }), { timeout: patience }, expected).catch(() => {});
    const now = await texts(page);
    for (const [name, text] of Object.entries(expected)) assert.equal(now[name], text, name);
}

// Sets a field's text as a paste or typing would, with the events a field
// sends, without keys: for texts the test only needs in place.
export function setText(page, name, text) {
    return page.evaluate((id, value) => {
        const field = document.getElementById(id);
        field.value = value;
        field.dispatchEvent(new Event('input', { bubbles: true }));
        field.dispatchEvent(new Event('change', { bubbles: true }));
    }, name, text);
}

// Waits until whatever the last key or click started has run: two frames
// painted after it.
export function settle(page) {
    return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

export function boxState(page) {
    return page.evaluate(() => {
        const box = document.getElementById('Box');
        const icon = document.getElementById('BoxIcon');
        const seen = (e) => !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
        return {
            open: !!box && box.open,
            openDialogs: document.querySelectorAll('dialog[open]').length,
            title: document.getElementById('BoxTitle')?.textContent ?? null,
            text: document.getElementById('BoxText')?.textContent ?? null,
            ok: document.getElementById('BoxOK')?.textContent ?? null,
            icon: seen(icon),
            focus: document.activeElement?.id ?? '',
        };
    });
}

export async function waitForBox(page) {
    await page.waitForFunction(() => document.getElementById('Box')?.open === true, { timeout: patience });
    return boxState(page);
}

export async function waitForBoxClosed(page) {
    await page.waitForFunction(() => document.getElementById('Box')?.open !== true, { timeout: patience });
}

// The picture switches the view on a click; two clicks close together are a
// double click, which switches once. Separate clicks are spaced apart, as a
// person's are, by waiting until the time since the last one is past any
// double-click interval.
export async function clickPicture(page) {
    const before = await page.evaluate(() => document.getElementById('Form1').clientWidth);
    await page.waitForFunction(() => !window.lastPictureClick || performance.now() - window.lastPictureClick > 800,
        { timeout: patience });
    await page.click('#ImageMore');
    await page.evaluate(() => { window.lastPictureClick = performance.now(); });
    await page.waitForFunction((width) => document.getElementById('Form1').clientWidth !== width,
        { timeout: patience }, before);
}

export async function isExpanded(page) {
    const width = await page.evaluate(() => document.getElementById('Form1').clientWidth);
    return Math.abs(width - description.window.expanded.width) <= 1;
}

export async function shiftTab(page) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
}

export function screenshotPath(name) {
    mkdirSync(screenshotDir, { recursive: true });
    return `${screenshotDir}/${name}.png`;
}

// A specimen of the shared sessions as the texts of a panel's fields.
export function specimenTexts(panel, specimen) {
    const parts = sessionFile.specimens[specimen];
    assert.ok(parts, `the sessions have the specimen ${specimen}`);
    const fields = description.panels[panel];
    const byField = {};
    for (const [part, text] of Object.entries(parts)) byField[fields[part]] = text;
    return byField;
}

export async function fill(page, panel, specimen) {
    for (const [name, text] of Object.entries(specimenTexts(panel, specimen))) await setText(page, name, text);
}
