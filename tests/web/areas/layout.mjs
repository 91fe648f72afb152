// SPDX-License-Identifier: MIT
// The panel and every control against the window's description: place and
// size within a pixel in both views, kind, caption, name for screen readers,
// state; the panel centred at load and kept in place by a switch; the title;
// nothing loaded from anywhere else and nothing stored.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { dirname } from 'node:path';
import { clickPicture, description, geometry, sitePage, withPage } from '../driver.mjs';

export const name = 'layout';

const tolerance = 1;
const near = (a, b) => Math.abs(a - b) <= tolerance;

function checkView(shape, view) {
    const size = description.window[view];
    assert.ok(near(shape.panel.width, size.width) && near(shape.panel.height, size.height),
        `Form1 in the ${view} view is ${shape.panel.width} x ${shape.panel.height}, not ${size.width} x ${size.height}`);
    const wrong = [];
    for (const c of description.controls) {
        const got = shape.controls[c.name];
        if (!got) { wrong.push(`${c.name}: no element`); continue; }
        const shown = !c.expandedOnly || view === 'expanded';
        if (got.seen !== shown) { wrong.push(`${c.name}: ${got.seen ? 'seen' : 'hidden'} in the ${view} view`); continue; }
        if (!shown) continue;
        // The ratio's label grows to the right with its text.
        const widthMatters = c.name !== 'LabelRateBi';
        if (!near(got.left, c.left) || !near(got.top, c.top) || !near(got.height, c.height) ||
            (widthMatters && !near(got.width, c.width))) {
            const r = (x) => Math.round(x * 100) / 100;
            wrong.push(`${c.name}: (${r(got.left)}, ${r(got.top)}, ${r(got.width)} x ${r(got.height)}) ` +
                `instead of (${c.left}, ${c.top}, ${c.width} x ${c.height})`);
        }
    }
    assert.deepEqual(wrong, [], `the ${view} view`);
}

export function register(context) {
    test('every control at its place and size in both views, the panel centred and kept in place', () =>
        withPage(context.browser, async (page) => {
            const compact = await geometry(page);
            checkView(compact, 'compact');
            const { panel, viewport } = compact;
            assert.ok(near(panel.left, (viewport.width - panel.width) / 2), `Form1 centred across (left ${panel.left})`);
            assert.ok(near(panel.top, (viewport.height - panel.height) / 2), `Form1 centred down (top ${panel.top})`);

            await clickPicture(page);
            const expanded = await geometry(page);
            checkView(expanded, 'expanded');
            assert.ok(near(expanded.panel.left, panel.left) && near(expanded.panel.top, panel.top),
                'the switch keeps the top-left corner');

            await clickPicture(page);
            checkView(await geometry(page), 'compact');
        }));

    test('every control of its kind, with its caption, name, state and the title', () =>
        withPage(context.browser, async (page) => {
            const seen = await page.evaluate((controls) => controls.map((c) => {
                const e = document.getElementById(c.name);
                const legend = e.tagName === 'FIELDSET' ? e.querySelector('legend') : null;
                return {
                    name: c.name,
                    tag: e.tagName,
                    type: e.getAttribute('type'),
                    caption: legend ? legend.textContent : (e.tagName === 'INPUT' || e.tagName === 'IMG' ? '' : e.textContent),
                    label: e.getAttribute('aria-label') ?? '',
                    disabled: e.disabled === true,
                    bold: Number(getComputedStyle(legend ?? e).fontWeight) >= 600,
                };
            }), description.controls);
            const tags = { groupBox: 'FIELDSET', edit: 'INPUT', button: 'BUTTON', picture: 'IMG' };
            for (const c of description.controls) {
                const got = seen.find((s) => s.name === c.name);
                const what = `${c.name}: ${JSON.stringify(got)}`;
                if (tags[c.kind]) assert.equal(got.tag, tags[c.kind], what);
                if (c.kind === 'edit') assert.equal(got.type, 'text', what);
                if (c.kind !== 'edit' && c.kind !== 'picture' && c.name !== 'LabelRateBi') assert.equal(got.caption, c.caption, what);
                if (c.accessibleName) assert.equal(got.label, c.accessibleName, what);
                assert.equal(got.disabled, !c.enabled, what);
                if (c.kind === 'label' || c.kind === 'edit') assert.equal(got.bold, c.bold, what);
            }
            assert.equal(await page.evaluate(() => document.querySelector('title').textContent), description.window.caption);
            assert.equal(await page.title(), description.window.caption.trim());
        }));

    test('nothing loaded from anywhere else, nothing stored', () =>
        withPage(context.browser, async (page) => {
            const site = pathToFileURL(dirname(sitePage)).href + '/';
            const elsewhere = page.record.requests.filter((url) => !url.startsWith(site) && !url.startsWith('data:'));
            assert.deepEqual(elsewhere, [], 'every request stays in the site folder');
            const stored = await page.evaluate(() => {
                let local = 0;
                try { local = localStorage.length + sessionStorage.length; } catch { local = 0; }
                return { cookies: document.cookie, local };
            });
            assert.deepEqual(stored, { cookies: '', local: 0 });
            const policy = await page.evaluate(() =>
                document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.getAttribute('content') ?? '');
            assert.match(policy, /default-src 'none'/);
        }));
}
