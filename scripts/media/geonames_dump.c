/* Prints every town of Debian's libgeonames table as one tab-separated line:
   name, state, country, country code, latitude, longitude, population, zone.
   Build: cc geonames_dump.c $(pkg-config --cflags --libs geonames) */
#include <geonames.h>
#include <stdio.h>

int main(void) {
  const int n = geonames_get_n_cities();
  for (int i = 0; i < n; i++) {
    GeonamesCity *c = geonames_get_city(i);
    printf("%s\t%s\t%s\t%s\t%.5f\t%.5f\t%u\t%s\n", geonames_city_get_name(c),
           geonames_city_get_state(c), geonames_city_get_country(c),
           geonames_city_get_country_code(c), geonames_city_get_latitude(c),
           geonames_city_get_longitude(c), geonames_city_get_population(c),
           geonames_city_get_timezone(c));
    geonames_city_free(c);
  }
  return 0;
}
