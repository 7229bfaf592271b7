// The driver's platform under node: the regional number format from Intl
// (the same CLDR data the desktop program reads through QtCore, read by the
// same rules as regional/regional.h), the locale of the environment, today's
// date, and byte-exact standard input and output.

var velmorante = (function () {
  // Territories whose currency is not written with two decimals. Intl knows
  // how many decimals a currency takes, but not which currency a territory
  // uses; every other territory's currency takes two.
  var CURRENCIES = {
    AF: 'AFN', AL: 'ALL', BH: 'BHD', BI: 'BIF', BF: 'XOF', BJ: 'XOF', CF: 'XAF', CG: 'XAF', CI: 'XOF',
    CL: 'CLP', CM: 'XAF', DJ: 'DJF', GA: 'XAF', GN: 'GNF', GQ: 'XAF', GW: 'XOF', IQ: 'IQD', IR: 'IRR',
    IS: 'ISK', JO: 'JOD', JP: 'JPY', KM: 'KMF', KP: 'KPW', KR: 'KRW', KW: 'KWD', LA: 'LAK', LB: 'LBP',
    LY: 'LYD', MG: 'MGA', ML: 'XOF', MM: 'MMK', NC: 'XPF', NE: 'XOF', OM: 'OMR', PF: 'XPF', PY: 'PYG',
    RS: 'RSD', RW: 'RWF', SN: 'XOF', SO: 'SOS', SY: 'SYP', TD: 'XAF', TG: 'XOF', TN: 'TND', UG: 'UGX',
    VN: 'VND', VU: 'VUV', WF: 'XPF', YE: 'YER', XK: 'EUR'
  };

  // The language tag of a locale name as a user gives it ("it_IT",
  // "de_CH.UTF-8", "sr_RS@latin", "en-GB"), or null for one Intl does not know.
  function tagOf(name) {
    var base = String(name).split('@')[0].split('.')[0].replace(/_/g, '-');
    if (!base) return null;
    try {
      var tags = Intl.getCanonicalLocales(base);
      if (tags.length !== 1 || Intl.NumberFormat.supportedLocalesOf(tags).length !== 1) return null;
      return tags[0];
    } catch (e) {
      return null;
    }
  }

  // The regional format of Qt's "C" locale, which Intl has no counterpart of.
  var C_FORMAT = { decimal: '.', group: ',', groupSize: 3, groupHigher: 3, decimals: 2, minus: '-',
                   dateOrder: 'D', dateSeparator: ' ' };

  function isCName(name) { return name === 'C' || name === 'POSIX'; }

  function partsOf(format, value) { return format.formatToParts(value); }
  function partValue(parts, type, fallback) {
    for (var i = 0; i < parts.length; ++i) if (parts[i].type === type) return parts[i].value;
    return fallback;
  }

  // The negative sign with the direction marks that go with it (Arabic
  // writes U+061C before it), as QLocale::negativeSign gives it.
  function minusOf(parts) {
    var before = '', signed = false;
    for (var i = 0; i < parts.length && parts[i].type !== 'integer'; ++i) {
      before += parts[i].value;
      signed = signed || parts[i].type === 'minusSign';
    }
    return signed ? before : partValue(parts, 'minusSign', '-');
  }

  function numberFormat(tag) {
    var numbers = new Intl.NumberFormat(tag, { useGrouping: true, maximumFractionDigits: 3 });
    var r = {};
    r.decimal = partValue(partsOf(numbers, 1.5), 'decimal', '.');
    r.minus = minusOf(partsOf(numbers, -1));
    // the sizes of the groups, as the locale writes a long whole number
    // ("1,23,45,67,890" in India: three digits, then two)
    var long = partsOf(numbers, 1234567890);
    r.group = partValue(long, 'group', ',');
    var groups = long.filter(function (p) { return p.type === 'integer'; }).map(function (p) { return p.value.length; });
    r.groupSize = groups.length > 1 ? groups[groups.length - 1] : 3;
    r.groupHigher = groups.length > 2 ? groups[groups.length - 2] : r.groupSize;
    return r;
  }

  // The default count of decimals: the decimals of the locale's money.
  function moneyDecimals(tag) {
    var territory = new Intl.Locale(tag).maximize().region;
    var currency = CURRENCIES[territory] || 'EUR';
    return new Intl.NumberFormat(tag, { style: 'currency', currency: currency }).resolvedOptions().maximumFractionDigits;
  }

  // The order and the separator of the locale's short date.
  function dateFormat(tag) {
    var parts = new Intl.DateTimeFormat(tag, { dateStyle: 'short', timeZone: 'UTC' })
      .formatToParts(Date.UTC(2001, 10, 22));
    var at = function (type) {
      for (var i = 0; i < parts.length; ++i) if (parts[i].type === type) return i;
      return -1;
    };
    var d = at('day'), m = at('month'), y = at('year');
    var r = {};
    if (y >= 0 && (y < m || m < 0)) r.dateOrder = 'Y';
    else if (m >= 0 && m < d) r.dateOrder = 'M';
    else r.dateOrder = 'D';
    r.dateSeparator = '/';
    outer: for (var i = 0; i < parts.length; ++i) {
      if (parts[i].type !== 'literal') continue;
      for (var c of parts[i].value) {
        if (!/\p{L}/u.test(c)) {
          r.dateSeparator = c;
          break outer;
        }
      }
    }
    return r;
  }

  function formatOfTag(tag) {
    var r = numberFormat(tag);
    r.decimals = moneyDecimals(tag);
    var d = dateFormat(tag);
    r.dateOrder = d.dateOrder;
    r.dateSeparator = d.dateSeparator;
    return r;
  }

  // The regional format of a locale named on the command line, or null when
  // its language is unknown.
  function namedFormat(name) {
    if (isCName(name)) return C_FORMAT;
    var tag = tagOf(name);
    return tag === null ? null : formatOfTag(tag);
  }

  // The regional format of the environment, as the desktop reads it: the
  // numbers from LC_ALL, LC_NUMERIC or LANG, the date from LC_ALL, LC_TIME
  // or LANG, the decimals of money from the locale of LC_ALL, LC_MESSAGES
  // or LANG (Qt takes that one's own data); a locale nobody knows reads as
  // "C".
  function environmentFormat() {
    var env = (typeof process === 'object' && process.env) || {};
    var pick = function (category) {
      return env.LC_ALL || env[category] || env.LANG || 'C';
    };
    var known = function (name) {
      var tag = isCName(name) ? null : tagOf(name);
      return tag;
    };
    var numbersTag = known(pick('LC_NUMERIC')), moneyTag = known(pick('LC_MESSAGES')), timeTag = known(pick('LC_TIME'));
    var r = numbersTag ? numberFormat(numbersTag) : Object.assign({}, C_FORMAT);
    r.decimals = moneyTag ? moneyDecimals(moneyTag) : C_FORMAT.decimals;
    var d = timeTag ? dateFormat(timeTag) : C_FORMAT;
    r.dateOrder = d.dateOrder;
    r.dateSeparator = d.dateSeparator;
    return r;
  }

  // The fields one to a line, as the C++ side reads them.
  function serialise(r) {
    return [r.decimal, r.group, r.groupSize, r.groupHigher, r.decimals, r.minus, r.dateOrder, r.dateSeparator].join('\n');
  }

  function today() {
    var now = new Date();
    return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
  }

  function write(fd, bytes) {
    var stream = fd === 2 ? process.stderr : process.stdout;
    stream.write(Buffer.from(bytes));
  }

  // Up to `max` bytes of standard input into `target`: their count, 0 at
  // the end. Waits for input that has not come yet.
  function read(target) {
    var fs = require('fs');
    for (;;) {
      try {
        return fs.readSync(0, target, 0, target.length, null);
      } catch (e) {
        if (e.code === 'EOF') return 0;
        if (e.code !== 'EAGAIN') throw e;
        Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 5);
      }
    }
  }

  return { namedFormat: namedFormat, environmentFormat: environmentFormat, serialise: serialise, today: today,
           write: write, read: read };
})();

if (typeof module === "object" && typeof Module === "undefined") module.exports = velmorante;

// Under node the WebAssembly module beside this file is read at once (the
// fetch of a node that has one does not take file paths).
if (typeof Module === 'object' && typeof process === 'object' && !Module.wasmBinary)
  Module.wasmBinary = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
