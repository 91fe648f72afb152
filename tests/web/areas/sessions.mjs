// SPDX-License-Identifier: MIT
// The worked sessions of the window's tests (tests/support/sessions.json),
// played in the page by real keys and clicks: the same table the Qt window's
// tests play.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
    boxState, clickPicture, description, fill, focused, sessionFile, setText, settle, specimenTexts, texts,
    waitForBox, waitForBoxClosed, waitForFocus, waitForTexts, withPage,
} from '../driver.mjs';

export const name = 'sessions';

const keyNamed = (key) => ({ Space: ' ', Escape: 'Escape', Tab: 'Tab' })[key] ?? 'Enter';

// Clicks into the panel's first field and types its text, then moves on with
// Tab through the panel, typing each field's, and Tab once more.
async function typePanel(page, panel, specimen) {
    const byField = specimenTexts(panel, specimen);
    const first = description.panels[panel].od;
    await page.click(`#${first}`);
    await page.keyboard.type(byField[first]);
    for (let i = 1; i < 9; ++i) {
        await page.keyboard.press('Tab');
        const name = await focused(page);
        assert.ok(name in byField, `Tab stayed in the panel (it went to "${name}")`);
        await page.keyboard.type(byField[name]);
    }
    await page.keyboard.press('Tab');
}

// A click or key, and the boxes it opens: each checked while open (its
// texts, its sign, the focus on OK, the fields it names) and answered.
async function act(page, step) {
    if (step.click === 'ImageMore') await clickPicture(page);
    else if (step.click) await page.click(`#${step.click}`);
    else await page.keyboard.press(keyNamed(step.press));
    for (const expected of step.boxes ?? []) {
        const box = await waitForBox(page);
        const text = expected.error ?? description.messages[expected.message];
        assert.equal(box.title, description.window.applicationTitle, 'the box\'s title');
        assert.equal(box.text, text, 'the box\'s text');
        assert.equal(box.ok, 'OK');
        assert.equal(box.icon, 'error' in expected, 'the error sign');
        assert.equal(box.openDialogs, 1, 'one box');
        assert.equal(box.focus, 'BoxOK', 'OK has the focus');
        if (expected.whileOpen) {
            const now = await texts(page);
            for (const [name, value] of Object.entries(expected.whileOpen)) {
                assert.equal(now[name], value, `${name} while the box is open`);
            }
        }
        await page.keyboard.press(keyNamed(expected.answer));
        await waitForBoxClosed(page);
    }
    await settle(page);
    const after = await boxState(page);
    assert.equal(after.open, false, `no further box (it says "${after.text}")`);
}

async function expect(page, wanted, remembered) {
    if (wanted.focus) await waitForFocus(page, wanted.focus);
    if (wanted.texts) await waitForTexts(page, wanted.texts);
    const now = await texts(page);
    if (wanted.unchanged) assert.deepEqual(now, remembered);
    if (wanted.allEmptyBut) {
        const expected = Object.fromEntries(Object.keys(now).map((n) => [n, wanted.allEmptyBut[n] ?? '']));
        assert.deepEqual(now, expected);
    }
}

export async function play(page, steps) {
    let remembered = {};
    for (const [index, step] of steps.entries()) {
        const where = `step ${index + 1}: ${JSON.stringify(step)}`;
        try {
            if (step.type) await typePanel(page, step.type, step.specimen);
            else if (step.fill) await fill(page, step.fill, step.specimen);
            else if (step.set) for (const [n, t] of Object.entries(step.set)) await setText(page, n, t);
            else if (step.click || step.press) await act(page, step);
            else if (step.remember) remembered = await texts(page);
            else if (step.expect) await expect(page, step.expect, remembered);
            else assert.fail('a step of no known kind');
        } catch (error) {
            error.message = `${where}\n${error.message}`;
            throw error;
        }
    }
}

export function register(context) {
    for (const session of sessionFile.sessions) {
        test(session.name, () => withPage(context.browser, (page) => play(page, session.steps)));
    }
}
