"""Data\\QUOTES.DAT: quotations in 768-byte records (three length-prefixed fields
of 256 bytes: text, author, type).

Source: Debian's fortunes and fortunes-min (the BSD fortune collection). The
package makes no licence statement for the modern quotations it gathers, so only
quotations of authors who died in 1955 or earlier (more than 70 years ago) are
kept, named by the table below; anonymous sayings, proverbs, characters of films
and programmes and every author not in the table stay out. The "tao" file is a
modern rendering of an old text and stays out as well."""

import os
import re

from common import plain_text, to_cp1252, write_bytes

FORTUNES = "/usr/share/games/fortunes"
SKIPPED_FILES = {"tao", "translate-me", "ascii-art", "ethnic"}

# Canonical name: (year of death, spellings used in the fortune files).
AUTHORS = {
    "Ambrose Bierce": (1914, []),
    "Mark Twain": (1910, []),
    "Oscar Wilde": (1900, []),
    "William Shakespeare": (1616, ["Shakespeare", "Wm. Shakespeare"]),
    "Albert Einstein": (1955, []),
    "Thomas Jefferson": (1826, []),
    "George Bernard Shaw": (1950, ["G. B. Shaw", "Shaw", "George Bernard Shaw"]),
    "John Heywood": (1580, []),
    "Ralph Waldo Emerson": (1882, ["Emerson"]),
    "Will Rogers": (1935, ["The Best of Will Rogers"]),
    "Benjamin Franklin": (1790, ["B. Franklin", "Ben Franklin", "Autobiography of Benjamin Franklin"]),
    "Lewis Carroll": (1898, ["Lewis Carrol"]),
    "Voltaire": (1778, []),
    "Friedrich Nietzsche": (1900, ["Nietzsche"]),
    "Abraham Lincoln": (1865, []),
    "Johann Wolfgang von Goethe": (1832, ["Goethe"]),
    "William Blake": (1827, []),
    "Publilius Syrus": (-43, []),
    "Miguel de Cervantes": (1616, ["Cervantes"]),
    "Horace": (-8, ["Quintus Horatius Flaccus"]),
    "Plato": (-347, []),
    "Samuel Johnson": (1784, ["Dr. Johnson"]),
    "Francis Bacon": (1626, ["Sir Francis Bacon"]),
    "Helen Rowland": (1950, []),
    "Samuel Butler": (1902, []),
    "Clarence Darrow": (1938, []),
    "Robert G. Ingersoll": (1899, []),
    "Aristotle": (-322, []),
    "Henry David Thoreau": (1862, ["Thoreau"]),
    "La Rochefoucauld": (1680, []),
    "Confucius": (-479, []),
    "G. K. Chesterton": (1936, []),
    "Benjamin Disraeli": (1881, []),
    "Josh Billings": (1885, []),
    "Robert Benchley": (1945, []),
    "Terence": (-159, ["Publius Terentius Afer"]),
    "Blaise Pascal": (1662, []),
    "Alfred North Whitehead": (1947, []),
    "George Orwell": (1950, []),
    "H. G. Wells": (1946, []),
    "Elbert Hubbard": (1915, []),
    "Dylan Thomas": (1953, []),
    "Anatole France": (1924, []),
    "Virgil": (-19, ["Publius Vergilius Maro"]),
    "Kahlil Gibran": (1931, []),
    "Seneca": (65, ["Lucius Annaeus Seneca"]),
    "John Keats": (1821, []),
    "Sigmund Freud": (1939, []),
    "Aesop": (-564, []),
    "Napoleon Bonaparte": (1821, ["Napoleon"]),
    "F. Scott Fitzgerald": (1940, []),
    "Wilson Mizner": (1933, []),
    "Menander": (-291, []),
    "Charles Dickens": (1870, []),
    "Cicero": (-43, ["Marcus Tullius Cicero"]),
    "Honoré de Balzac": (1850, ["Honor'e de Balzac", "Balzac", "Honor'e DeBalzac"]),
    "Robert Louis Stevenson": (1894, []),
    "Euripides": (-406, []),
    "A. E. Housman": (1936, []),
    "Ernest Rutherford": (1937, []),
    "William James": (1910, []),
    "Alexandre Dumas": (1870, []),
    "Aeschylus": (-456, []),
    "Robert Burns": (1796, []),
    "Oliver Wendell Holmes": (1935, []),
    "Karl Kraus": (1936, []),
    "Saki": (1916, ["H. H. Munro"]),
    "Lucretius": (-55, ["Titus Lucretius Carus"]),
    "Christopher Marlowe": (1593, []),
    "St. Augustine": (430, []),
    "John Donne": (1631, []),
    "Thomas Carlyle": (1881, ["Carlyle"]),
    "Victor Hugo": (1885, []),
    "Mahatma Gandhi": (1948, []),
    "Calvin Coolidge": (1933, []),
    "George Santayana": (1952, []),
    "Herodotus": (-425, []),
    "Kin Hubbard": (1930, ["Kim Hubbard"]),
    "Thomas Paine": (1809, []),
    "Leslie Stephen": (1904, []),
    "Adam Smith": (1790, []),
    "Alfred Adler": (1937, []),
    "Stephen Crane": (1900, []),
    "Henry Adams": (1918, []),
    "Plutarch": (119, []),
    "Michel de Montaigne": (1592, ["Michel Eyquem de Montaigne"]),
    "Socrates": (-399, []),
    "Remy de Gourmont": (1915, ["DeGourmont"]),
    "George Eliot": (1880, []),
    "John Lyly": (1606, []),
    "Lord Thomas Dewar": (1930, []),
    "Theodore Roosevelt": (1919, []),
    "Julius Caesar": (-44, ["Gaius Julius Caesar"]),
    "Ovid": (17, []),
    "Alexander Pope": (1744, []),
    "Jonathan Swift": (1745, []),
    "Aristophanes": (-386, []),
    "Plautus": (-184, ["Titus Maccius Plautus"]),
    "Ennius": (-169, ["Quintus Ennius"]),
    "Bion": (-241, []),
    "Martin Luther": (1546, []),
    "Phaedrus": (50, []),
    "Omar Khayyam": (1131, []),
    "Edmund Burke": (1797, []),
    "Charles Babbage": (1871, []),
    "Percy Bysshe Shelley": (1822, []),
    "Charles Darwin": (1882, []),
    "Thomas Edison": (1931, []),
    "John D. Rockefeller": (1937, []),
    "Niccolò Machiavelli": (1527, ["Machiavelli"]),
    "Geoffrey Chaucer": (1400, []),
    "John Fletcher": (1625, []),
    "Ring Lardner": (1933, []),
    "Joseph Joubert": (1824, []),
    "George Ade": (1944, []),
    "Cato the Elder": (-149, ["Marcus Porcius Cato"]),
    "George Meredith": (1909, []),
    "Edmond About": (1885, []),
    "John Milton": (1674, ["Milton"]),
    "Lord Chesterfield": (1773, []),
    "Jerome K. Jerome": (1927, []),
    "Jean de La Bruyère": (1696, ["Jean de la Bruyere"]),
    "Charles Baudelaire": (1867, []),
    "Rudyard Kipling": (1936, ["Kipling"]),
    "Chamfort": (1794, []),
    "Lord Kelvin": (1907, []),
    "Austin O'Malley": (1932, []),
    "Heywood Broun": (1939, []),
    "Henrik Ibsen": (1906, []),
    "Leonardo da Vinci": (1519, []),
    "Finley Peter Dunne": (1936, []),
    "Don Marquis": (1937, []),
    "James Russell Lowell": (1891, []),
    "René Descartes": (1650, ["Descartes"]),
    "Pindar": (-438, []),
    "Thomas Reid": (1796, []),
    "Alexander Hamilton": (1804, []),
    "Juvenal": (130, ["Decimus Junius Juvenalis"]),
    "W. S. Gilbert": (1911, []),
    "Catullus": (-54, ["Gaius Valerius Catullus"]),
    "Lord Byron": (1824, ["George Gordon"]),
    "J. M. Barrie": (1937, []),
    "Tacitus": (120, []),
    "Norman Douglas": (1952, []),
    "Joseph Conrad": (1924, []),
    "George Chapman": (1634, []),
    "Augustus Caesar": (14, []),
    "Homer": (-700, []),
    "Sophocles": (-406, []),
    "Thomas Tusser": (1580, []),
    "Pliny the Elder": (79, []),
    "Austin Dobson": (1921, []),
    "Sir Richard Burton": (1890, []),
    "Jay Gould": (1892, []),
    "J. P. Morgan": (1913, []),
    "Otto von Bismarck": (1898, ["Otto Von Bismarck"]),
    "Lord Acton": (1902, []),
    "Frederick Douglass": (1895, []),
    "Hilaire Belloc": (1953, []),
    "Duke of Wellington": (1852, ["The Duke of Wellington"]),
    "Thomas Mann": (1955, []),
    "Booth Tarkington": (1946, []),
    "Robert Browning": (1889, []),
    "Thomas Hardy": (1928, []),
    "Alfred, Lord Tennyson": (1892, ["Tennyson"]),
    "Sinclair Lewis": (1951, []),
    "Franz Kafka": (1924, []),
    "Stefan Zweig": (1942, ["Stefan Zweigs"]),
    "W. C. Fields": (1946, []),
    "Paul Valéry": (1945, ["Paul Valery"]),
    "Anton Chekhov": (1904, []),
    "Antoine de Saint-Exupéry": (1944, ["Antoine de Saint-Exupery"]),
    "Arthur Binstead": (1914, []),
    "E. W. Howe": (1937, []),
    "Oliver Herford": (1935, []),
    "Arthur Conan Doyle": (1930, ["Sir Arthur Conan Doyle", "A. Conan Doyle"]),
    "Hippocrates": (-370, []),
    "Heinrich Heine": (1856, []),
    "Thomas Fuller": (1661, []),
    "Jean-Jacques Rousseau": (1778, []),
    "Marcus Aurelius": (180, []),
    "Epictetus": (135, []),
    "Diogenes": (-323, []),
    "Edgar Allan Poe": (1849, []),
    "Walt Whitman": (1892, []),
    "Emily Dickinson": (1886, []),
    "Henry Wadsworth Longfellow": (1882, []),
    "Lord Macaulay": (1859, []),
    "Alexander Woollcott": (1943, []),
    "Artemus Ward": (1867, []),
    "Woodrow Wilson": (1924, []),
    "Ulysses S. Grant": (1885, []),
    "George Washington": (1799, []),
    "John Adams": (1826, []),
    "Daniel Webster": (1852, []),
    "Henry Ford": (1947, []),
    "Isaac Newton": (1727, ["Sir Isaac Newton"]),
    "Galileo Galilei": (1642, ["Galileo"]),
    "Max Planck": (1947, []),
    "Thomas Henry Huxley": (1895, ["T. H. Huxley", "Thomas Huxley"]),
    "Herbert Spencer": (1903, []),
    "John Stuart Mill": (1873, []),
    "Immanuel Kant": (1804, []),
    "Arthur Schopenhauer": (1860, []),
    "Søren Kierkegaard": (1855, ["Kierkegaard"]),
    "Baruch Spinoza": (1677, ["Spinoza"]),
    "David Hume": (1776, []),
    "Thomas Hobbes": (1679, []),
    "John Locke": (1704, []),
    "Montesquieu": (1755, []),
    "Denis Diderot": (1784, []),
    "Friedrich Schiller": (1805, ["Schiller"]),
    "Leo Tolstoy": (1910, ["Tolstoy"]),
    "Fyodor Dostoevsky": (1881, []),
    "Ivan Turgenev": (1883, []),
    "Jane Austen": (1817, []),
    "Charlotte Brontë": (1855, []),
    "William Wordsworth": (1850, []),
    "Samuel Taylor Coleridge": (1834, []),
    "Ben Jonson": (1637, []),
    "Edmund Spenser": (1599, []),
    "Sir Walter Scott": (1832, ["Walter Scott"]),
    "Henry Fielding": (1754, []),
    "Laurence Sterne": (1768, []),
    "Oliver Goldsmith": (1774, []),
    "Richard Brinsley Sheridan": (1816, []),
    "William Hazlitt": (1830, []),
    "Charles Lamb": (1834, []),
    "John Ruskin": (1900, []),
    "Matthew Arnold": (1888, []),
    "Anthony Trollope": (1882, []),
    "William Makepeace Thackeray": (1863, ["Thackeray"]),
    "Thomas Love Peacock": (1866, []),
    "Sydney Smith": (1845, []),
    "Walter Bagehot": (1877, []),
    "Henry James": (1916, []),
    "Nathaniel Hawthorne": (1864, []),
    "Herman Melville": (1891, []),
    "Washington Irving": (1859, []),
    "O. Henry": (1910, []),
    "Jack London": (1916, []),
    "Edith Wharton": (1937, []),
    "Gertrude Stein": (1946, []),
    "Virginia Woolf": (1941, []),
    "James Joyce": (1941, []),
    "D. H. Lawrence": (1930, []),
    "Arnold Bennett": (1931, []),
    "John Galsworthy": (1933, []),
    "Joseph Addison": (1719, []),
    "Richard Steele": (1729, []),
    "Matthew Prior": (1721, []),
    "John Dryden": (1700, []),
    "Samuel Pepys": (1703, []),
    "Izaak Walton": (1683, []),
    "Robert Herrick": (1674, []),
    "Andrew Marvell": (1678, []),
    "George Herbert": (1633, []),
    "Sir Thomas More": (1535, ["Thomas More"]),
    "Erasmus": (1536, []),
    "François Rabelais": (1553, ["Rabelais"]),
    "Molière": (1673, ["Moliere"]),
    "Jean de La Fontaine": (1695, ["La Fontaine"]),
    "Dante Alighieri": (1321, ["Dante"]),
    "Petrarch": (1374, []),
    "Giovanni Boccaccio": (1375, ["Boccaccio"]),
    "Sun Tzu": (-496, []),
    "Euclid": (-270, []),
    "Archimedes": (-212, []),
    "Pythagoras": (-495, []),
    "Heraclitus": (-475, []),
    "Democritus": (-370, []),
    "Epicurus": (-270, []),
}

MAX_FIELD = 255
RECORD = 768


def canonical_names():
    names = {}
    for name, (_year, aliases) in AUTHORS.items():
        for alias in [name] + aliases:
            names[alias] = name
    return names


def attribution(line):
    """The author of a fortune's closing "-- Author, Work" line, or None."""
    m = re.match(r"^\s*--\s*(.+?)\s*$", line)
    if not m:
        return None
    return re.split(r",| in | on |\(|\[|:", m.group(1))[0].strip().rstrip(".").strip()


def join_text(lines, verse):
    """One quotation text: wrapped prose joined into one line, verse kept line by
    line (a line break is stored as CR LF, as the editor writes it)."""
    text_lines = [l.strip() for l in lines]
    while text_lines and not text_lines[0]:
        text_lines.pop(0)
    while text_lines and not text_lines[-1]:
        text_lines.pop()
    paragraphs, current = [], []
    for l in text_lines:
        if not l:
            if current:
                paragraphs.append(" ".join(current))
                current = []
            continue
        current.append(l)
    if current:
        paragraphs.append(" ".join(current))
    if verse:
        text = "\r\n".join(l for l in text_lines if l)
    elif len(paragraphs) == 1:
        text = paragraphs[0]
    else:
        # Several sayings under one name: one of them may not be that author's.
        return ""
    text = re.sub(r"[ \t]+", " ", text)
    # The day view puts the quotation between double quotes itself.
    if len(text) > 1 and text[0] == '"' and text[-1] == '"' and text.count('"') == 2:
        text = text[1:-1]
    return text


# Types shown in the editor's "Type" box, by fortune file.
CATEGORY = {
    "art": "Art", "computers": "Science", "cookie": "Wit", "definitions": "Definitions",
    "drugs": "Vices", "education": "Education", "food": "Food", "fortunes": "Fortune",
    "goedel": "Wit", "humorists": "Humour", "kids": "Family", "law": "Law",
    "literature": "Literature", "love": "Love", "magic": "Magic", "medicine": "Medicine",
    "men-women": "Men and Women", "miscellaneous": "Miscellaneous", "news": "News",
    "people": "People", "pets": "Animals", "platitudes": "Wisdom", "politics": "Politics",
    "science": "Science", "songs-poems": "Poetry", "sports": "Sport", "wisdom": "Wisdom",
    "work": "Work",
}


def collect():
    names = canonical_names()
    seen, quotes = set(), []
    for file_name in sorted(os.listdir(FORTUNES)):
        path = os.path.join(FORTUNES, file_name)
        if "." in file_name or not os.path.isfile(path) or file_name in SKIPPED_FILES:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            content = f.read()
        for block in content.split("\n%\n"):
            lines = block.strip("\n%").split("\n")
            while lines and not lines[-1].strip():
                lines.pop()
            if len(lines) < 2:
                continue
            author = names.get(attribution(lines[-1]) or "")
            if not author:
                continue
            body = lines[:-1]
            # A quotation with a second attribution line inside it (a dialogue)
            # belongs to several people; leave it out.
            if any(re.match(r"^\s*--", l) for l in body):
                continue
            text = plain_text(join_text(body, verse=file_name == "songs-poems"))
            if not text or "\ufffd" in text or len(to_cp1252(text)) > MAX_FIELD:
                continue
            key = re.sub(r"\W+", "", text.lower())
            if key in seen:
                continue
            seen.add(key)
            quotes.append((text, plain_text(author), CATEGORY.get(file_name, "Miscellaneous")))
    return quotes


def record(text, author, category):
    out = b""
    for field in (text, author, category):
        raw = to_cp1252(field)
        assert len(raw) <= MAX_FIELD
        out += bytes([len(raw)]) + raw + b"\0" * (MAX_FIELD - len(raw))
    assert len(out) == RECORD
    return out


def generate(data):
    quotes = collect()
    # Authors interleaved so that stepping through the file varies; the order is
    # fixed by the texts themselves, not by chance.
    quotes.sort(key=lambda q: (sum(q[0].encode("utf-8")) % 97, q[0]))
    write_bytes(os.path.join(data, "Data", "QUOTES.DAT"), b"".join(record(*q) for q in quotes))
    authors = {q[1] for q in quotes}
    return ["QUOTES.DAT: %d quotations by %d authors" % (len(quotes), len(authors))]
