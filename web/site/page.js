// SPDX-License-Identifier: MIT
// The page's window: builds the panel from the window's description
// (description.js), keeps the focus and the keys as the window does, runs the
// clicks through the module and shows its boxes. The module (gbt4334.js)
// calls Module.page for the fields' texts and the boxes.
'use strict';

var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
    const description = GBT4334_DESCRIPTION;
    const panel = document.getElementById(description.name);
    const elements = new Map(); // control name -> element
    let view = 'Compact';

    // The module is ready once the runtime has started; a click before that
    // waits for it.
    let moduleReady;
    const ready = new Promise((resolve) => { moduleReady = resolve; });
    Module.onRuntimeInitialized = () => moduleReady();

    // ---- The decimal separator: the browser's preferred language's, when
    // it is one ASCII character; else ".".
    function readDecimalSeparator() {
        try {
            const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
                .find((p) => p.type === 'decimal');
            if (part && part.value.length === 1 && part.value.charCodeAt(0) < 0x80) return part.value;
        } catch (e) {
            // An unknown language tag: the default below.
        }
        return '.';
    }
    let decimalSeparator = readDecimalSeparator();
    window.addEventListener('languagechange', () => { decimalSeparator = readDecimalSeparator(); });

    // ---- The panel and its controls.
    function place(element, rect) {
        element.style.left = rect[0] + 'px';
        element.style.top = rect[1] + 'px';
        element.style.width = rect[2] + 'px';
        element.style.height = rect[3] + 'px';
    }

    function make(control) {
        switch (control.kind) {
        case 'GroupBox': {
            const element = document.createElement('fieldset');
            const frame = document.createElement('div');
            frame.className = 'frame';
            const legend = document.createElement('legend');
            legend.textContent = control.caption;
            element.append(frame, legend);
            return element;
        }
        case 'Label': {
            const element = document.createElement('span');
            element.textContent = control.caption;
            if (control.name === 'LabelRateBi') element.classList.add('grows');
            return element;
        }
        case 'Edit': {
            const element = document.createElement('input');
            element.type = 'text';
            element.autocomplete = 'off';
            element.spellcheck = false;
            element.setAttribute('autocapitalize', 'off');
            return element;
        }
        case 'Button': {
            const element = document.createElement('button');
            element.type = 'button';
            element.textContent = control.caption;
            return element;
        }
        case 'Picture': {
            const element = document.createElement('img');
            element.src = control.image;
            element.alt = '';
            element.draggable = false;
            return element;
        }
        default:
            throw new Error('unknown kind of control: ' + control.kind);
        }
    }

    function build() {
        panel.style.fontFamily = '"' + description.font.face + '", sans-serif';
        panel.style.fontSize = description.font.pixelSize + 'px';
        for (const control of description.controls) {
            const element = make(control);
            element.id = control.name;
            element.classList.add(control.kind);
            place(element, control.rect);
            if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
            if (control.bold) element.classList.add('bold');
            if (control.colour) element.style.color = 'rgb(' + control.colour.join(',') + ')';
            if (!control.enabled) element.disabled = true;
            // Only the page's own Tab handling moves the focus between controls.
            if (control.kind === 'Edit' || control.kind === 'Button') element.tabIndex = -1;
            const parent = control.parent === description.name ? panel : elements.get(control.parent);
            parent.append(element);
            elements.set(control.name, element);
        }
    }

    function showView(newView) {
        view = newView;
        const size = description.clientSize[view];
        panel.style.width = size[0] + 'px';
        panel.style.height = size[1] + 'px';
        for (const control of description.controls) {
            if (!control.expandedOnly) continue;
            const element = elements.get(control.name);
            const hide = view === 'Compact';
            // A hidden group box takes the focus with it: no control has it,
            // and the next Tab starts at the first of the chain.
            if (hide && element.contains(document.activeElement)) document.activeElement.blur();
            element.hidden = hide;
        }
    }

    // Centred at load; switching views keeps the top-left corner.
    function centre() {
        const size = description.clientSize[view];
        const left = Math.max(0, Math.floor((document.documentElement.clientWidth - size[0]) / 2));
        const top = Math.max(0, Math.floor((document.documentElement.clientHeight - size[1]) / 2));
        panel.style.left = left + 'px';
        panel.style.top = top + 'px';
    }

    // ---- The boxes: modal, one at a time; the command waits until OK.
    const box = document.getElementById('Box');
    const boxText = document.getElementById('BoxText');
    const boxIcon = document.getElementById('BoxIcon');
    const boxOK = document.getElementById('BoxOK');
    let boxClosed = null; // resolves the open box's promise

    // A text of more than 1,000 UTF-16 units as its first 500, "…" and its
    // last 499, never splitting a character: a box cannot show more anyway.
    function shortenedInTheMiddle(text) {
        const head = 500;
        const tail = 499;
        if (text.length <= head + 1 + tail) return text;
        let h = head;
        let t = tail;
        if (/[\uD800-\uDBFF]/.test(text[h - 1])) --h;
        if (/[\uDC00-\uDFFF]/.test(text[text.length - t])) --t;
        return text.slice(0, h) + '\u2026' + text.slice(text.length - t);
    }

    function showBox(text, isError) {
        const returnTo = document.activeElement;
        boxIcon.hidden = !isError;
        boxText.textContent = isError ? shortenedInTheMiddle(text) : text;
        box.showModal();
        boxOK.focus();
        return new Promise((resolve) => {
            boxClosed = () => {
                boxClosed = null;
                if (returnTo && returnTo !== document.body && returnTo.isConnected) returnTo.focus();
                resolve();
            };
        });
    }

    function pressOK() {
        if (box.open) box.close(); // 'close' finishes
        else if (boxClosed) boxClosed();
    }

    boxOK.addEventListener('click', pressOK);
    box.addEventListener('close', () => { if (boxClosed) boxClosed(); });
    box.addEventListener('cancel', (event) => { event.preventDefault(); pressOK(); });
    box.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === 'Escape') {
            event.preventDefault();
            event.stopPropagation();
            pressOK();
        } else if (event.key === 'Tab') {
            // OK is the box's only control: the focus stays on it.
            event.preventDefault();
            event.stopPropagation();
            boxOK.focus();
        }
    });

    // ---- The commands.
    let running = false;

    async function run(handler) {
        if (running || box.open) return;
        running = true;
        try {
            await ready;
            await Module.ccall('gbt4334_run', 'number', ['string', 'number'],
                [handler, decimalSeparator.charCodeAt(0)], { async: true });
        } finally {
            running = false;
        }
    }

    function switchView() {
        if (running || box.open) return;
        showView(view === 'Compact' ? 'Expanded' : 'Compact');
    }

    // ---- Focus and keys.
    function focusByKeyboard(element) {
        element.focus();
        if (element.tagName === 'INPUT') element.select();
    }

    function tabChain() {
        return description.tabChains[view].map((name) => elements.get(name));
    }

    document.addEventListener('keydown', (event) => {
        if (box.open) return;
        if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
            // Tab and Shift+Tab walk the view's chain and wrap; the focus
            // never leaves for the browser's own controls.
            event.preventDefault();
            const chain = tabChain();
            const at = chain.indexOf(document.activeElement);
            let next;
            if (at < 0) next = event.shiftKey ? chain.length - 1 : 0;
            else next = (at + (event.shiftKey ? chain.length - 1 : 1)) % chain.length;
            focusByKeyboard(chain[next]);
        } else if ((event.key === 'Enter' || event.key === 'Escape') && event.target.tagName === 'INPUT') {
            // Enter and Escape in a field do nothing.
            event.preventDefault();
        }
    }, true);

    // A press on what takes no focus (the picture, a label, a group box, a
    // result field, the panel itself) leaves the focus where it is, as in
    // the window.
    panel.addEventListener('mousedown', (event) => {
        const target = event.target;
        const takesFocus = (target.tagName === 'INPUT' || target.tagName === 'BUTTON') && !target.disabled;
        if (!takesFocus) event.preventDefault();
    });

    // ---- The picture's tool tip, timed as the window's.
    const hint = document.getElementById('Hint');
    let hintTimer = 0;

    function hideHint() {
        clearTimeout(hintTimer);
        hintTimer = 0;
        hint.hidden = true;
    }

    function bindHint(element, text) {
        let x = 0;
        let y = 0;
        element.addEventListener('pointerenter', (event) => {
            x = event.clientX;
            y = event.clientY;
            hideHint();
            hintTimer = setTimeout(() => {
                hint.textContent = text;
                hint.style.left = x + 'px';
                // Below the pointer, clear of its arrow.
                hint.style.top = (y + 20) + 'px';
                hint.hidden = false;
                hintTimer = setTimeout(hideHint, description.hint.hidePause);
            }, description.hint.pause);
        });
        element.addEventListener('pointermove', (event) => {
            x = event.clientX;
            y = event.clientY;
        });
        element.addEventListener('pointerleave', hideHint);
        element.addEventListener('pointerdown', hideHint);
    }

    // ---- The picture: a double click switches the views once. Its second
    // click is no click of its own, whether or not its first one arrived
    // (a browser may report a double click as one click of count 2); a
    // double click that brought no click at all switches by itself.
    const kClickPair = 1000; // ms: longer than any double-click time
    function bindPictureClicks(element) {
        let last = { detail: 0, time: -Infinity };
        element.addEventListener('click', (event) => {
            const secondOfPair = event.detail % 2 === 0 && last.detail === event.detail - 1
                && event.timeStamp - last.time < kClickPair;
            last = { detail: event.detail, time: event.timeStamp };
            if (!secondOfPair) switchView();
        });
        element.addEventListener('dblclick', (event) => {
            event.preventDefault();
            if (event.timeStamp - last.time < kClickPair) return;
            last = { detail: 2, time: event.timeStamp };
            switchView();
        });
    }

    // ---- The clicks the description names.
    function bindClicks() {
        for (const control of description.controls) {
            if (!control.onClick) continue;
            const element = elements.get(control.name);
            if (control.kind === 'Picture') {
                bindPictureClicks(element);
            } else {
                element.addEventListener('click', () => { run(control.onClick); });
            }
            if (control.toolTip) bindHint(element, control.toolTip);
        }
    }

    // The module's way to the page.
    Module.page = {
        fieldText(name) {
            const element = elements.get(name);
            return element.tagName === 'INPUT' ? element.value : element.textContent;
        },
        setFieldText(name, text) {
            const element = elements.get(name);
            if (element.tagName === 'INPUT') {
                element.value = text;
                // Show the start, as the window's fields do.
                element.setSelectionRange(0, 0);
                element.scrollLeft = 0;
            } else {
                element.textContent = text;
            }
        },
        showBox,
    };

    build();
    bindClicks();
    showView('Compact');
    centre();
    elements.get(description.tabChains.Compact[0]).focus();
})();
