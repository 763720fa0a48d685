// What the administration pages of the user's catalogues share: the window's OK and Cancel, the own entries
// of the merged catalogue (marked User="Ja"), and the fields of the edit tables.
var Verwaltung = (function () {
    'use strict';

    function eigen(e) { return e.getAttribute('User') === 'Ja'; }

    function element(tag, attribute, text) {
        var e = document.createElement(tag);
        Object.keys(attribute || {}).forEach(function (k) { e.setAttribute(k, attribute[k]); });
        if (text !== undefined) e.textContent = text;
        return e;
    }

    // A field of an own entry; its name leads every message about it.
    function eingabe(id, name, wert) {
        return element('input', { id: id, type: 'text', 'data-name': name, value: wert || '' });
    }

    // A choice of [value, label] pairs.
    function auswahl(id, name, optionen, wert) {
        var s = element('select', { id: id, 'data-name': name });
        optionen.forEach(function (o) {
            var opt = element('option', { value: o[0] }, o[1]);
            if (o[0] === wert) opt.selected = true;
            s.appendChild(opt);
        });
        return s;
    }

    function knopf(text, handlung) {
        var k = element('button', { type: 'button' }, text);
        k.addEventListener('click', handlung);
        return k;
    }

    function zelle(zeile, inhalt) {
        var td = document.createElement('td');
        if (inhalt instanceof Node) td.appendChild(inhalt);
        else td.textContent = inhalt === undefined || inhalt === null ? '' : inhalt;
        zeile.appendChild(td);
        return td;
    }

    // A text field that must not be empty.
    function pflicht(formular, id) {
        var wert = formular.lesen(id, 'text');
        if (wert === '') {
            var e = document.getElementById(id);
            formular.melden(e, e.getAttribute('data-name'), 'fehlt');
        }
        return wert;
    }

    // An empty document of the user file, for the page's own entries.
    function neu() { return Seite.dokument('<mavrost/>'); }

    // The window's tasks: OK sends the own entries and ends the window (no answer comes), Cancel ends it.
    function senden(aufgabe, doc) { Seite.frage(aufgabe, {}, Seite.text(doc.documentElement)); }
    function abbrechen(aufgabe) { Seite.frage(aufgabe); }
    // The page's OK: the own entries, when every field is good, sent with the window's task.
    function ok(aufgabe, eintraege) {
        return function () {
            var doc = eintraege();
            if (doc) senden(aufgabe, doc);
        };
    }

    // The buttons of the page's head.
    function kopf(ok, aufgabeAbbrechen) {
        document.getElementById('OK').addEventListener('click', ok);
        document.getElementById('Abbrechen').addEventListener('click', function () { abbrechen(aufgabeAbbrechen); });
        window.addEventListener('load', Seite.bereit);
    }

    // The page shows what it has read; the tests wait for it.
    function gezeigt() { document.body.setAttribute('data-geladen', String(Number(document.body.getAttribute('data-geladen') || 0) + 1)); }

    function fehler(text) {
        var liste = document.getElementById('Eingabefehler');
        liste.textContent = '';
        liste.appendChild(element('li', {}, text));
    }

    return {
        eigen: eigen, element: element, eingabe: eingabe, auswahl: auswahl, knopf: knopf, zelle: zelle,
        pflicht: pflicht, neu: neu, senden: senden, ok: ok, kopf: kopf, gezeigt: gezeigt, fehler: fehler
    };
})();
