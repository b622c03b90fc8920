"""Capitals for the point layers, authored here.

Each entry names a place as GeoNames (Debian's libgeonames) spells it, with
the country code; make_layers.py takes the position and population from the
GeoNames table.  Where GeoNames lists no town of that name (its table holds
places of 15,000 people or more), the entry carries its own position in
degrees (latitude north, longitude east); where GeoNames spells the place
otherwise, the entry carries the GeoNames name after the title.
"""

# National capitals: ISO 3166 code, capital.  Seats of government where the
# two differ are not listed twice.
NATIONAL_CAPITALS = [
    ("AD", "Andorra la Vella", 42.507, 1.522), ("AE", "Abu Dhabi"), ("AF", "Kabul"),
    ("AG", "Saint John's", 17.121, -61.846), ("AL", "Tirana"), ("AM", "Yerevan"), ("AO", "Luanda"),
    ("AR", "Buenos Aires"), ("AT", "Vienna"), ("AU", "Canberra"), ("AZ", "Baku"),
    ("BA", "Sarajevo"), ("BB", "Bridgetown"), ("BD", "Dhaka"), ("BE", "Brussels"),
    ("BF", "Ouagadougou"), ("BG", "Sofia"), ("BH", "Manama"), ("BI", "Gitega"),
    ("BJ", "Porto-Novo"), ("BN", "Bandar Seri Begawan"), ("BO", "Sucre"), ("BR", "Brasília"),
    ("BS", "Nassau"), ("BT", "Thimphu"), ("BW", "Gaborone"), ("BY", "Minsk"),
    ("BZ", "Belmopan"), ("CA", "Ottawa"), ("CD", "Kinshasa"), ("CF", "Bangui"),
    ("CG", "Brazzaville"), ("CH", "Bern"), ("CI", "Yamoussoukro"), ("CL", "Santiago"),
    ("CM", "Yaoundé"), ("CN", "Beijing"), ("CO", "Bogotá"), ("CR", "San José"),
    ("CU", "Havana"), ("CV", "Praia"), ("CY", "Nicosia"), ("CZ", "Prague"),
    ("DE", "Berlin"), ("DJ", "Djibouti"), ("DK", "Copenhagen"), ("DM", "Roseau", 15.302, -61.387),
    ("DO", "Santo Domingo"), ("DZ", "Algiers"), ("EC", "Quito"), ("EE", "Tallinn"),
    ("EG", "Cairo"), ("ER", "Asmara"), ("ES", "Madrid"), ("ET", "Addis Ababa"),
    ("FI", "Helsinki"), ("FJ", "Suva"), ("FM", "Palikir", 6.924, 158.161), ("FR", "Paris"),
    ("GA", "Libreville"), ("GB", "London"), ("GD", "Saint George's", 12.056, -61.749),
    ("GE", "Tbilisi"), ("GH", "Accra"), ("GM", "Banjul", 13.453, -16.578), ("GN", "Conakry"),
    ("GQ", "Malabo"), ("GR", "Athens"), ("GT", "Guatemala City"), ("GW", "Bissau"),
    ("GY", "Georgetown"), ("HN", "Tegucigalpa"), ("HR", "Zagreb"), ("HT", "Port-au-Prince"),
    ("HU", "Budapest"), ("ID", "Jakarta"), ("IE", "Dublin"), ("IL", "Jerusalem"),
    ("IN", "New Delhi"), ("IQ", "Baghdad"), ("IR", "Tehran"), ("IS", "Reykjavík"),
    ("IT", "Rome"), ("JM", "Kingston"), ("JO", "Amman"), ("JP", "Tokyo"),
    ("KE", "Nairobi"), ("KG", "Bishkek"), ("KH", "Phnom Penh"), ("KI", "Tarawa", 1.329, 172.979),
    ("KM", "Moroni"), ("KN", "Basseterre", 17.296, -62.723), ("KP", "Pyongyang"),
    ("KR", "Seoul"), ("KW", "Kuwait City"), ("KZ", "Astana", 51.180, 71.446), ("LA", "Vientiane"),
    ("LB", "Beirut"), ("LC", "Castries"), ("LI", "Vaduz", 47.141, 9.521), ("LK", "Colombo"),
    ("LR", "Monrovia"), ("LS", "Maseru"), ("LT", "Vilnius"), ("LU", "Luxembourg"),
    ("LV", "Riga"), ("LY", "Tripoli"), ("MA", "Rabat"), ("MC", "Monaco", 43.731, 7.420),
    ("MD", "Chişinău"), ("ME", "Podgorica"), ("MG", "Antananarivo"), ("MH", "Majuro"),
    ("MK", "Skopje"), ("ML", "Bamako"), ("MM", "Nay Pyi Taw"), ("MN", "Ulaanbaatar"),
    ("MR", "Nouakchott", 18.079, -15.965), ("MT", "Valletta", 35.899, 14.514), ("MU", "Port Louis"),
    ("MV", "Malé"), ("MW", "Lilongwe"), ("MX", "Mexico City"), ("MY", "Kuala Lumpur"),
    ("MZ", "Maputo"), ("NA", "Windhoek"), ("NE", "Niamey"), ("NG", "Abuja"),
    ("NI", "Managua"), ("NL", "Amsterdam"), ("NO", "Oslo"), ("NP", "Kathmandu"),
    ("NR", "Yaren", -0.547, 166.921), ("NZ", "Wellington"), ("OM", "Muscat"), ("PA", "Panamá"),
    ("PE", "Lima"), ("PG", "Port Moresby"), ("PH", "Manila"), ("PK", "Islamabad"),
    ("PL", "Warsaw"), ("PT", "Lisbon"), ("PW", "Ngerulmud", 7.500, 134.624), ("PY", "Asunción"),
    ("QA", "Doha"), ("RO", "Bucharest"), ("RS", "Belgrade"), ("RU", "Moscow"),
    ("RW", "Kigali"), ("SA", "Riyadh"), ("SB", "Honiara"), ("SC", "Victoria", -4.620, 55.455),
    ("SD", "Khartoum"), ("SE", "Stockholm"), ("SG", "Singapore", 1.290, 103.850), ("SI", "Ljubljana"),
    ("SK", "Bratislava"), ("SL", "Freetown"), ("SM", "San Marino", 43.936, 12.447),
    ("SN", "Dakar"), ("SO", "Mogadishu"), ("SR", "Paramaribo"), ("SS", "Juba"),
    ("ST", "São Tomé", 0.336, 6.727), ("SV", "San Salvador"), ("SY", "Damascus"),
    ("SZ", "Mbabane"), ("TD", "N'Djamena"), ("TG", "Lomé"), ("TH", "Bangkok"),
    ("TJ", "Dushanbe"), ("TL", "Dili"), ("TM", "Ashgabat"), ("TN", "Tunis"),
    ("TO", "Nuku'alofa", -21.139, -175.204), ("TR", "Ankara"), ("TT", "Port of Spain"),
    ("TV", "Funafuti", -8.524, 179.194), ("TW", "Taipei"), ("TZ", "Dodoma"), ("UA", "Kyiv"),
    ("UG", "Kampala"), ("US", "Washington", "Washington D.C."), ("UY", "Montevideo"), ("UZ", "Tashkent"),
    ("VA", "Vatican City", 41.903, 12.453), ("VC", "Kingstown", 13.160, -61.224),
    ("VE", "Caracas"), ("VN", "Hanoi"), ("VU", "Port Vila"), ("WS", "Apia"),
    ("XK", "Pristina"), ("YE", "Sanaa"), ("ZA", "Pretoria"), ("ZM", "Lusaka"),
    ("ZW", "Harare"),
    # Capitals of territories that the map shows as places of their own
    ("GL", "Nuuk"), ("PR", "San Juan"), ("NC", "Nouméa"), ("PF", "Papeete"),
    ("HK", "Hong Kong"), ("FO", "Tórshavn"), ("BM", "Hamilton", 32.294, -64.782),
]

# Capitals of the states of the USA.
US_STATE_CAPITALS = [
    ("Alabama", "Montgomery"), ("Alaska", "Juneau"), ("Arizona", "Phoenix"),
    ("Arkansas", "Little Rock"), ("California", "Sacramento"), ("Colorado", "Denver"),
    ("Connecticut", "Hartford"), ("Delaware", "Dover"), ("Florida", "Tallahassee"),
    ("Georgia", "Atlanta"), ("Hawaii", "Honolulu"), ("Idaho", "Boise"),
    ("Illinois", "Springfield"), ("Indiana", "Indianapolis"), ("Iowa", "Des Moines"),
    ("Kansas", "Topeka"), ("Kentucky", "Frankfort"), ("Louisiana", "Baton Rouge"),
    ("Maine", "Augusta"), ("Maryland", "Annapolis"), ("Massachusetts", "Boston"),
    ("Michigan", "Lansing"), ("Minnesota", "Saint Paul"), ("Mississippi", "Jackson"),
    ("Missouri", "Jefferson City"), ("Montana", "Helena"), ("Nebraska", "Lincoln"),
    ("Nevada", "Carson City"), ("New Hampshire", "Concord"), ("New Jersey", "Trenton"),
    ("New Mexico", "Santa Fe"), ("New York", "Albany"), ("North Carolina", "Raleigh"),
    ("North Dakota", "Bismarck"), ("Ohio", "Columbus"), ("Oklahoma", "Oklahoma City"),
    ("Oregon", "Salem"), ("Pennsylvania", "Harrisburg"), ("Rhode Island", "Providence"),
    ("South Carolina", "Columbia"), ("South Dakota", "Pierre", 44.368, -100.351),
    ("Tennessee", "Nashville"), ("Texas", "Austin"), ("Utah", "Salt Lake City"),
    ("Vermont", "Montpelier", 44.260, -72.576), ("Virginia", "Richmond"),
    ("Washington", "Olympia"), ("West Virginia", "Charleston"), ("Wisconsin", "Madison"),
    ("Wyoming", "Cheyenne"),
]

# Capitals of the provinces and territories of Canada.
CANADA_CAPITALS = [
    ("Alberta", "Edmonton"), ("British Columbia", "Victoria"), ("Manitoba", "Winnipeg"),
    ("New Brunswick", "Fredericton"), ("Newfoundland and Labrador", "St. John's"),
    ("Nova Scotia", "Halifax"), ("Ontario", "Toronto"), ("Prince Edward Island", "Charlottetown"),
    ("Quebec", "Québec"), ("Saskatchewan", "Regina"),
    ("Northwest Territories", "Yellowknife", 62.454, -114.372),
    ("Nunavut", "Iqaluit", 63.749, -68.522), ("Yukon", "Whitehorse", 60.716, -135.054),
]

# Capitals of the states of Mexico.
MEXICO_CAPITALS = [
    ("Aguascalientes", "Aguascalientes"), ("Baja California", "Mexicali"),
    ("Baja California Sur", "La Paz"), ("Campeche", "Campeche"), ("Chiapas", "Tuxtla Gutiérrez"),
    ("Chihuahua", "Chihuahua"), ("Coahuila", "Saltillo"), ("Colima", "Colima"),
    ("Durango", "Durango"), ("Guanajuato", "Guanajuato"), ("Guerrero", "Chilpancingo"),
    ("Hidalgo", "Pachuca"), ("Jalisco", "Guadalajara"), ("México", "Toluca"),
    ("Michoacán", "Morelia"), ("Morelos", "Cuernavaca"), ("Nayarit", "Tepic"),
    ("Nuevo León", "Monterrey"), ("Oaxaca", "Oaxaca"), ("Puebla", "Puebla"),
    ("Querétaro", "Querétaro"), ("Quintana Roo", "Chetumal"),
    ("San Luis Potosí", "San Luis Potosí"), ("Sinaloa", "Culiacán"), ("Sonora", "Hermosillo"),
    ("Tabasco", "Villahermosa"), ("Tamaulipas", "Ciudad Victoria"), ("Tlaxcala", "Tlaxcala", 19.318, -98.238),
    ("Veracruz", "Xalapa"), ("Yucatán", "Mérida"), ("Zacatecas", "Zacatecas"),
    ("Ciudad de México", "Mexico City"),
]

# Capitals of the states and territories of Australia.
AUSTRALIA_CAPITALS = [
    ("New South Wales", "Sydney"), ("Victoria", "Melbourne"), ("Queensland", "Brisbane"),
    ("South Australia", "Adelaide"), ("Western Australia", "Perth"), ("Tasmania", "Hobart"),
    ("Northern Territory", "Darwin"), ("Australian Capital Territory", "Canberra"),
]

# Countries of Australasia and Oceania whose towns the Australasia layer shows.
AUSTRALASIA_COUNTRIES = {"AU", "NZ", "PG", "FJ", "NC", "SB", "VU", "WS", "TO", "PF", "GU", "MP", "KI", "FM", "MH", "NR", "PW", "TV"}
