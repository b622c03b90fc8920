"""Resources that the organiser compiles into the program (UTF-8, one entry a line):

src/organiser/resources/saints.txt: the saint of each day of a common year, 365
lines, 1 January first. Built from the French name-day calendar of Debian's
calendar package (fr_FR/calendar.fetes, BSD licence): for each day one of the
names it lists is chosen and given the English name of the saint of that day.
Where the French file has no entry, or only a name that is no saint's feast of
that day, the saint of the day is given by hand (plain facts of the church
calendar).

src/organiser/resources/dialling-codes-by-code.txt and -by-country.txt: the 221
international dialling codes, "<code> - <country>", in code order and in country
order. Codes from Debian's python3-phonenumbers (Apache-2.0), country names from
iso-codes (LGPL-2.1+)."""

import datetime
import os
import re
import unicodedata

from common import write_utf8_lines
from places import country_names

FETES = "/usr/share/calendar/fr_FR/calendar.fetes"
RESOURCES = os.path.join("src", "organiser", "resources")

# Day: (the French name chosen from that day's entries, the English saint).
# An empty French name marks a day filled by hand.
SAINTS = {
    "01/01": ("Almaque", "Almachius"), "01/02": ("Basile", "Basil the Great"),
    "01/03": ("Geneviève", "Genevieve"), "01/04": ("Angèle", "Angela of Foligno"),
    "01/05": ("Édouard", "Edward the Confessor"), "01/06": ("Mélaine", "Melaine"),
    "01/07": ("Raymond", "Raymond of Penyafort"), "01/08": ("Lucien", "Lucian of Beauvais"),
    "01/09": ("Adrien", "Adrian of Canterbury"), "01/10": ("Guillaume", "William of Bourges"),
    "01/11": ("Paulin", "Paulinus of Aquileia"), "01/12": ("Tatiana", "Tatiana of Rome"),
    "01/13": ("Hilaire", "Hilary of Poitiers"), "01/14": ("Nina", "Nino"),
    "01/15": ("Rémi", "Remigius"), "01/16": ("Marcel", "Marcellus I"),
    "01/17": ("Antoine", "Anthony the Abbot"), "01/18": ("Prisca", "Prisca"),
    "01/19": ("Canut", "Canute IV"), "01/20": ("Sébastien", "Sebastian"),
    "01/21": ("Agnès", "Agnes"), "01/22": ("Vincent", "Vincent of Saragossa"),
    "01/23": ("Barnard", "Barnard of Vienne"), "01/24": ("François", "Francis de Sales"),
    "01/25": ("", "Ananias"), "01/26": ("Timothée", "Timothy and Titus"),
    "01/27": ("Angèle", "Angela Merici"), "01/28": ("Thomas", "Thomas Aquinas"),
    "01/29": ("Gildas", "Gildas"), "01/30": ("Martine", "Martina"),
    "01/31": ("Jean", "John Bosco"),
    "02/01": ("Viridiane", "Veridiana"), "02/02": ("Théophane", "Théophane Vénard"),
    "02/03": ("Blaise", "Blaise"), "02/04": ("Gilbert", "Gilbert of Sempringham"),
    "02/05": ("Agathe", "Agatha"), "02/06": ("Gaston", "Vedast"),
    "02/07": ("Partène", "Parthenius of Lampsacus"), "02/08": ("Jérôme", "Jerome Emiliani"),
    "02/09": ("Apolline", "Apollonia"), "02/10": ("Scholastique", "Scholastica"),
    "02/11": ("Séverin", "Severinus of Agaunum"), "02/12": ("Eulalie", "Eulalia of Barcelona"),
    "02/13": ("Polyeucte", "Polyeuctus"), "02/14": ("Valentin", "Valentine"),
    "02/15": ("Claude", "Claude de la Colombière"), "02/16": ("Julienne", "Juliana of Nicomedia"),
    "02/17": ("Alexis", "Alexis Falconieri"), "02/18": ("Bernadette", "Bernadette Soubirous"),
    "02/19": ("Gabin", "Gabinus"), "02/20": ("Amata", "Amata"),
    "02/21": ("Pierre-Damien", "Peter Damian"), "02/22": ("Isabelle", "Isabelle of France"),
    "02/23": ("Polycarpe", "Polycarp"), "02/24": ("Modeste", "Modestus"),
    "02/25": ("Roméo", "Romaeus"), "02/26": ("Nestor", "Nestor of Magydos"),
    "02/27": ("Gabriel", "Gabriel of Our Lady of Sorrows"), "02/28": ("Romain", "Romanus of Condat"),
    "03/01": ("Aubin", "Albinus of Angers"), "03/02": ("Charles", "Charles the Good"),
    "03/03": ("Guénolé (Gwénolé)", "Winwaloe"), "03/04": ("Casimir", "Casimir"),
    "03/05": ("", "Piran"), "03/06": ("Colette", "Colette"),
    "03/07": ("Perpétue", "Perpetua and Felicity"), "03/08": ("Jean", "John of God"),
    "03/09": ("Françoise", "Frances of Rome"), "03/10": ("Vivien", "The Forty Martyrs of Sebaste"),
    "03/11": ("", "Eulogius of Córdoba"), "03/12": ("Maximilien", "Maximilian of Tebessa"),
    "03/13": ("Rodrigue", "Roderick"), "03/14": ("Mathilde", "Matilda"),
    "03/15": ("Louise", "Louise de Marillac"), "03/16": ("Julien", "Julian of Antioch"),
    "03/17": ("Patrice", "Patrick"), "03/18": ("Cyrille", "Cyril of Jerusalem"),
    "03/19": ("Joseph", "Joseph"), "03/20": ("Herbert", "Herbert of Derwentwater"),
    "03/21": ("", "Nicholas of Flüe"), "03/22": ("Léa", "Lea of Rome"),
    "03/23": ("Turibio", "Turibius of Mogrovejo"), "03/24": ("Catherine", "Catherine of Vadstena"),
    "03/25": ("", "Dismas"), "03/26": ("Ludger", "Ludger"),
    "03/27": ("", "Rupert of Salzburg"), "03/28": ("Gontran", "Guntram"),
    "03/29": ("Gwladys", "Gwladys"), "03/30": ("Amédée", "Amadeus IX of Savoy"),
    "03/31": ("Benjamin", "Benjamin the Deacon"),
    "04/01": ("Hugues", "Hugh of Grenoble"), "04/02": ("", "Francis of Paola"),
    "04/03": ("Richard", "Richard of Chichester"), "04/04": ("Isidore", "Isidore of Seville"),
    "04/05": ("Vincent", "Vincent Ferrer"), "04/06": ("Marcellin", "Marcellinus of Carthage"),
    "04/07": ("Jean-Baptiste", "John Baptist de la Salle"), "04/08": ("Perpet", "Perpetuus of Tours"),
    "04/09": ("Gautier", "Walter of Pontoise"), "04/10": ("Fulbert", "Fulbert of Chartres"),
    "04/11": ("Stanislas", "Stanislaus"), "04/12": ("Jules", "Julius I"),
    "04/13": ("Herménégilde", "Hermenegild"), "04/14": ("Lydwine", "Lydwina of Schiedam"),
    "04/15": ("Pierre", "Peter González"), "04/16": ("Benoît", "Benedict Joseph Labre"),
    "04/17": ("Anicet", "Anicetus"), "04/18": ("Parfait", "Perfectus of Córdoba"),
    "04/19": ("Elphège", "Alphege"), "04/20": ("Agnès", "Agnes of Montepulciano"),
    "04/21": ("Anselme", "Anselm"), "04/22": ("Soter", "Soter and Caius"),
    "04/23": ("Georges", "George"), "04/24": ("Fidèle", "Fidelis of Sigmaringen"),
    "04/25": ("Marc", "Mark the Evangelist"), "04/26": ("", "Cletus"),
    "04/27": ("Zita", "Zita"), "04/28": ("Louis-Marie", "Louis de Montfort"),
    "04/29": ("Hugues", "Hugh of Cluny"), "04/30": ("Catherine", "Catherine of Siena"),
    "05/01": ("", "Joseph the Worker"), "05/02": ("Boris", "Boris of Bulgaria"),
    "05/03": ("Philippe", "Philip and James"), "05/04": ("Sylvain", "Silvanus of Gaza"),
    "05/05": ("Judith", "Judith of Prussia"), "05/06": ("", "Dominic Savio"),
    "05/07": ("Gisèle", "Gisela"), "05/08": ("", "Peter of Tarentaise"),
    "05/09": ("Pacôme", "Pachomius"), "05/10": ("Solange", "Solange"),
    "05/11": ("Estelle", "Estelle"), "05/12": ("Achille", "Nereus and Achilleus"),
    "05/13": ("", "Rolanda of Gerpinnes"), "05/14": ("Matthias", "Matthias"),
    "05/15": ("Denise", "Dionysia"), "05/16": ("Honoré", "Honoratus of Amiens"),
    "05/17": ("Pascal", "Paschal Baylon"), "05/18": ("Éric", "Eric of Sweden"),
    "05/19": ("Yves", "Ivo of Kermartin"), "05/20": ("Bernardin", "Bernardine of Siena"),
    "05/21": ("Constantin", "Constantine the Great"), "05/22": ("", "Rita of Cascia"),
    "05/23": ("Didier", "Desiderius of Vienne"), "05/24": ("Donatien", "Donatian and Rogatian"),
    "05/25": ("Sophie", "Madeleine Sophie Barat"), "05/26": ("", "Philip Neri"),
    "05/27": ("", "Augustine of Canterbury"), "05/28": ("Germain", "Germanus of Paris"),
    "05/29": ("", "Maximinus of Trier"), "05/30": ("Ferdinand", "Ferdinand III of Castile"),
    "05/31": ("", "Petronilla"),
    "06/01": ("Justin", "Justin Martyr"), "06/02": ("Blandine", "Blandina"),
    "06/03": ("Kévin", "Kevin of Glendalough"), "06/04": ("Clotilde", "Clotilde"),
    "06/05": ("", "Boniface"), "06/06": ("Norbert", "Norbert"),
    "06/07": ("", "Robert of Newminster"), "06/08": ("Médard", "Medard"),
    "06/09": ("", "Columba of Iona"), "06/10": ("", "Landry of Paris"),
    "06/11": ("Barnabé", "Barnabas"), "06/12": ("", "Onuphrius"),
    "06/13": ("Antoine", "Anthony of Padua"), "06/14": ("Élisée", "Elisha"),
    "06/15": ("Germaine", "Germaine Cousin"), "06/16": ("Jean-François", "John Francis Regis"),
    "06/17": ("Hervé", "Hervé"), "06/18": ("Léonce", "Leontius of Tripoli"),
    "06/19": ("Romuald", "Romuald"), "06/20": ("Silvère", "Silverius"),
    "06/21": ("", "Aloysius Gonzaga"), "06/22": ("Alban", "Alban"),
    "06/23": ("Audrey", "Etheldreda"), "06/24": ("Jean-Baptiste", "John the Baptist"),
    "06/25": ("Prosper", "Prosper of Aquitaine"), "06/26": ("Anthelme", "Anthelm of Belley"),
    "06/27": ("", "Cyril of Alexandria"), "06/28": ("Irénée", "Irenaeus"),
    "06/29": ("Pierre", "Peter and Paul"), "06/30": ("Martial", "Martial of Limoges"),
    "07/01": ("Thierry", "Theodoric of Mont d'Or"), "07/02": ("Martinien", "Processus and Martinian"),
    "07/03": ("Thomas", "Thomas the Apostle"), "07/04": ("", "Elizabeth of Portugal"),
    "07/05": ("Antoine", "Anthony Zaccaria"), "07/06": ("Mariette", "Maria Goretti"),
    "07/07": ("", "Willibald"), "07/08": ("", "Kilian"),
    "07/09": ("", "Veronica Giuliani"), "07/10": ("", "Amalberga of Maubeuge"),
    "07/11": ("Benoît", "Benedict of Nursia"), "07/12": ("", "John Gualbert"),
    "07/13": ("Henri", "Henry II"), "07/14": ("Camille", "Camillus de Lellis"),
    "07/15": ("", "Swithun"), "07/16": ("", "Mary Magdalen Postel"),
    "07/17": ("", "Alexius of Rome"), "07/18": ("Frédéric", "Frederick of Utrecht"),
    "07/19": ("Arsène", "Arsenius the Great"), "07/20": ("Marina", "Margaret of Antioch"),
    "07/21": ("Victor", "Victor of Marseilles"), "07/22": ("Marie-Madeleine", "Mary Magdalene"),
    "07/23": ("Brigitte", "Bridget of Sweden"), "07/24": ("Christine", "Christina of Bolsena"),
    "07/25": ("Jacques", "James the Great"), "07/26": ("Anne", "Joachim and Anne"),
    "07/27": ("Nathalie", "Natalia of Córdoba"), "07/28": ("Samson", "Samson of Dol"),
    "07/29": ("Marthe", "Martha"), "07/30": ("Juliette", "Julitta"),
    "07/31": ("Ignace", "Ignatius of Loyola"),
    "08/01": ("Alphonse", "Alphonsus Liguori"), "08/02": ("", "Eusebius of Vercelli"),
    "08/03": ("Lydie", "Lydia"), "08/04": ("Jean-Marie", "John Vianney"),
    "08/05": ("Oswald", "Oswald of Northumbria"), "08/06": ("", "Hormisdas"),
    "08/07": ("Gaëtan", "Cajetan"), "08/08": ("Dominique", "Dominic"),
    "08/09": ("", "Teresa Benedicta of the Cross"), "08/10": ("Laurent", "Lawrence"),
    "08/11": ("Claire", "Clare of Assisi"), "08/12": ("", "Euplius"),
    "08/13": ("Hyppolite", "Hippolytus"), "08/14": ("Maximilien", "Maximilian Kolbe"),
    "08/15": ("Marie", "Mary (the Assumption)"), "08/16": ("Roch", "Roch"),
    "08/17": ("Hyacinthe", "Hyacinth of Poland"), "08/18": ("Hélène", "Helena"),
    "08/19": ("Jean-Eudes", "John Eudes"), "08/20": ("Bernard", "Bernard of Clairvaux"),
    "08/21": ("", "Pius X"), "08/22": ("Symphorien", "Symphorian"),
    "08/23": ("Rose", "Rose of Lima"), "08/24": ("Barthélémy", "Bartholomew"),
    "08/25": ("Louis", "Louis IX of France"), "08/26": ("Zéphirin", "Zephyrinus"),
    "08/27": ("Monique", "Monica"), "08/28": ("Augustin", "Augustine of Hippo"),
    "08/29": ("Sabine", "Sabina"), "08/30": ("Fiacre", "Fiacre"),
    "08/31": ("Raymond", "Raymond Nonnatus"),
    "09/01": ("Gilles", "Giles"), "09/02": ("Ingrid", "Ingrid of Sweden"),
    "09/03": ("Grégoire", "Gregory the Great"), "09/04": ("Rosalie", "Rosalia"),
    "09/05": ("Raïssa", "Raissa of Alexandria"), "09/06": ("Bertrand", "Bertrand of Garrigues"),
    "09/07": ("Reine", "Regina"), "09/08": ("", "Adrian of Nicomedia"),
    "09/09": ("", "Peter Claver"), "09/10": ("", "Nicholas of Tolentino"),
    "09/11": ("Adelphe", "Adelphus of Metz"), "09/12": ("", "Guy of Anderlecht"),
    "09/13": ("", "John Chrysostom"), "09/14": ("", "Notburga"),
    "09/15": ("", "Catherine of Genoa"), "09/16": ("Édith", "Edith of Wilton"),
    "09/17": ("", "Hildegard of Bingen"), "09/18": ("", "Joseph of Cupertino"),
    "09/19": ("", "Januarius"), "09/20": ("", "Eustace"),
    "09/21": ("Matthieu", "Matthew"), "09/22": ("Maurice", "Maurice"),
    "09/23": ("", "Pio of Pietrelcina"), "09/24": ("Thècle", "Thecla"),
    "09/25": ("", "Finbarr"), "09/26": ("Côme", "Cosmas and Damian"),
    "09/27": ("Vincent", "Vincent de Paul"), "09/28": ("Venceslas", "Wenceslaus"),
    "09/29": ("Michel", "Michael the Archangel"), "09/30": ("Jérôme", "Jerome"),
    "10/01": ("Thérèse", "Thérèse of Lisieux"), "10/02": ("Léger", "Leodegar"),
    "10/03": ("Gérard", "Gerard of Brogne"), "10/04": ("François", "Francis of Assisi"),
    "10/05": ("Placide", "Placidus"), "10/06": ("Bruno", "Bruno"),
    "10/07": ("Serge", "Sergius and Bacchus"), "10/08": ("Pélagie", "Pelagia"),
    "10/09": ("Denis", "Denis"), "10/10": ("Ghislain", "Ghislain"),
    "10/11": ("Firmin", "Firminus of Uzès"), "10/12": ("Wilfried", "Wilfrid"),
    "10/13": ("Géraud", "Gerald of Aurillac"), "10/14": ("Calliste", "Callixtus I"),
    "10/15": ("Thérèse", "Teresa of Ávila"), "10/16": ("Edwige", "Hedwig"),
    "10/17": ("Ignace", "Ignatius of Antioch"), "10/18": ("Luc", "Luke the Evangelist"),
    "10/19": ("René", "René Goupil"), "10/20": ("Adeline", "Adelina"),
    "10/21": ("Hilarion", "Hilarion"), "10/22": ("Salomé", "Salome"),
    "10/23": ("Jean", "John of Capistrano"), "10/24": ("", "Anthony Mary Claret"),
    "10/25": ("Crépin", "Crispin and Crispinian"), "10/26": ("Évariste", "Evaristus"),
    "10/27": ("Frumence", "Frumentius"), "10/28": ("Simon", "Simon and Jude"),
    "10/29": ("Narcisse", "Narcissus of Jerusalem"), "10/30": ("", "Alphonsus Rodriguez"),
    "10/31": ("Quentin", "Quentin"),
    "11/01": ("", "All Saints"), "11/02": ("", "Victorinus of Pettau"),
    "11/03": ("Hubert", "Hubert"), "11/04": ("Charles", "Charles Borromeo"),
    "11/05": ("Zacharie", "Zechariah and Elizabeth"), "11/06": ("Léonard", "Leonard of Noblac"),
    "11/07": ("Willibrord", "Willibrord"), "11/08": ("Geoffroy", "Godfrey of Amiens"),
    "11/09": ("Théodore", "Theodore of Amasea"), "11/10": ("Léon", "Leo the Great"),
    "11/11": ("Martin", "Martin of Tours"), "11/12": ("Josaphat", "Josaphat"),
    "11/13": ("Brice", "Brice"), "11/14": ("", "Laurence O'Toole"),
    "11/15": ("Albert", "Albert the Great"), "11/16": ("Marguerite", "Margaret of Scotland"),
    "11/17": ("Élisabeth", "Elizabeth of Hungary"), "11/18": ("", "Odo of Cluny"),
    "11/19": ("Mechtilde", "Mechtilde of Hackeborn"), "11/20": ("Edmond", "Edmund the Martyr"),
    "11/21": ("", "Albert of Louvain"), "11/22": ("Cécile", "Cecilia"),
    "11/23": ("Clément", "Clement I"), "11/24": ("Flora", "Flora of Córdoba"),
    "11/25": ("Catherine", "Catherine of Alexandria"), "11/26": ("Delphine", "Delphina"),
    "11/27": ("Maxime", "Maximus of Riez"), "11/28": ("Jacques", "James of the Marches"),
    "11/29": ("Saturnin", "Saturninus of Toulouse"), "11/30": ("André", "Andrew"),
    "12/01": ("Éloi", "Eligius"), "12/02": ("Viviane", "Bibiana"),
    "12/03": ("François-Xavier", "Francis Xavier"), "12/04": ("Barbara", "Barbara"),
    "12/05": ("Sabas", "Sabbas the Sanctified"), "12/06": ("Nicolas", "Nicholas"),
    "12/07": ("Ambroise", "Ambrose"), "12/08": ("", "Romaric"),
    "12/09": ("Pierre", "Peter Fourier"), "12/10": ("Eulalie", "Eulalia of Mérida"),
    "12/11": ("Damase", "Damasus I"), "12/12": ("Chantal", "Jane Frances de Chantal"),
    "12/13": ("Lucie", "Lucy"), "12/14": ("Odile", "Odile"),
    "12/15": ("Christiane", "Christiana"), "12/16": ("Adélaïde", "Adelaide"),
    "12/17": ("Lazare", "Lazarus"), "12/18": ("Gatien", "Gatianus of Tours"),
    "12/19": ("Urbain", "Urban V"), "12/20": ("Théophile", "Theophilus"),
    "12/21": ("Pierre", "Peter Canisius"), "12/22": ("Françoise-Xavière", "Frances Xavier Cabrini"),
    "12/23": ("", "John of Kanty"), "12/24": ("Adèle", "Adela"),
    "12/25": ("", "Anastasia of Sirmium"), "12/26": ("Étienne", "Stephen"),
    "12/27": ("Jean", "John the Apostle"), "12/28": ("Innocents", "The Holy Innocents"),
    "12/29": ("", "Thomas Becket"), "12/30": ("Roger", "Roger of Cannae"),
    "12/31": ("Sylvestre", "Sylvester I"),
}


def french_names():
    """Day "MM/DD" -> the names the French name-day file lists for it."""
    names = {}
    patterns = [r"Aujourd'hui, c'est la St\(e\) (.*)\.", r"N'oubliez pas les (.*) !",
                r"Bonne f.te aux (.*) !", r"C'est la St (.*) !"]
    with open(FETES, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^(\d\d/\d\d)\t(.*)$", line.rstrip("\n"))
            if not m:
                continue
            text = m.group(2)
            for p in patterns:
                pm = re.match(p, text)
                if pm:
                    text = pm.group(1)
                    break
            for name in re.split(r" et aux | et les ", text):
                names.setdefault(m.group(1), []).append(name.strip())
    return names


def saints_of_common_year():
    listed = french_names()
    lines, by_hand = [], 0
    day = datetime.date(2001, 1, 1)
    while day.year == 2001:
        key = day.strftime("%m/%d")
        french, english = SAINTS[key]
        if french:
            if french not in listed.get(key, []):
                raise ValueError("%s: %s is not in the French calendar of that day" % (key, french))
        else:
            by_hand += 1
        lines.append(english)
        day += datetime.timedelta(days=1)
    assert len(lines) == 365 and len(SAINTS) == 365
    return lines, by_hand


# Countries that share their code with a larger neighbour listed under the same
# code, and territories of fewer than 12,000 inhabitants: not listed.
SHARING = {"VA", "GG", "IM", "JE", "SJ", "CC", "CX", "EH", "YT", "AX", "BL", "MF", "BQ"}
SMALL_TERRITORIES = {"IO", "NF", "NU", "TK", "SH", "FK", "PM", "MS", "WF"}
# Members of the North American plan other than Canada and the United States are
# dialled as 1 and their area code.
NANP_AREA = {
    "AG": "268", "AI": "264", "AS": "684", "BB": "246", "BM": "441", "BS": "242",
    "DM": "767", "DO": "809", "GD": "473", "GU": "671", "JM": "876", "KN": "869",
    "KY": "345", "LC": "758", "MP": "670", "PR": "787", "SX": "721", "TC": "649",
    "TT": "868", "VC": "784", "VG": "284", "VI": "340",
}
EXTRA = [("90392", "Cyprus (Northern)")]


def dialling_codes():
    import phonenumbers
    from phonenumbers import PhoneMetadata
    countries = country_names()
    with open("/usr/share/iso-codes/json/iso_3166-1.json", encoding="utf-8") as f:
        import json
        iso = [e["alpha_2"] for e in json.load(f)["3166-1"]]
    entries = []
    for region in iso:
        code = phonenumbers.country_code_for_region(region)
        if not code or region in SHARING or region in SMALL_TERRITORIES:
            continue
        shown = str(code)
        if code == 1 and region not in ("US", "CA"):
            area = NANP_AREA[region]
            leading = PhoneMetadata.metadata_for_region(region).leading_digits
            assert re.fullmatch("(?:%s)" % leading, area) or re.match(leading, area), region
            shown = "1" + area
        entries.append((shown, countries[region]))
    entries += EXTRA
    by_code = sorted(entries, key=lambda e: (int(e[0]), e[1]))
    by_country = sorted(entries, key=lambda e: (sort_name(e[1]), int(e[0])))
    return ["%s - %s" % e for e in by_code], ["%s - %s" % e for e in by_country]


def sort_name(name):
    plain = "".join(c for c in unicodedata.normalize("NFKD", name) if not unicodedata.combining(c))
    return plain.casefold()


def generate(data):
    root = os.path.dirname(os.path.abspath(data))
    folder = os.path.join(root, RESOURCES)
    saints, by_hand = saints_of_common_year()
    write_utf8_lines(os.path.join(folder, "saints.txt"), saints)
    by_code, by_country = dialling_codes()
    write_utf8_lines(os.path.join(folder, "dialling-codes-by-code.txt"), by_code)
    write_utf8_lines(os.path.join(folder, "dialling-codes-by-country.txt"), by_country)
    return ["saints.txt: 365 days, %d filled by hand" % by_hand,
            "dialling codes: %d entries, %s .. %s" % (len(by_code), by_code[0], by_code[-1])]
