# Makes up `cards` cards, the same on every run: in the text format on standard output, and as
# cards.csv and subjects.csv. Titles are distinct, an author has five cards and a card has one or
# two of 500 subjects. Neither titles nor authors follow the order of the Ids.

function below(limit) {
  seed = seed * 48271 % 2147483647
  return seed % limit
}

function words(count,    text) {
  text = word[1 + below(vocabulary)]
  while (--count) text = text " " word[1 + below(vocabulary)]
  return text
}

function list(section, key, id) {
  if (!((section, key) in ids)) keys[section, ++entries[section]] = key
  ids[section, key] = ids[section, key] "\"" id "\""
  if (section == 3) print key "," id >"subjects.csv"
}

BEGIN {
  seed = 1
  vocabulary = split("amber bridge candle desert ember forest garden harbour island journey " \
    "kettle lantern meadow night orchard prairie quarry river silver thunder valley winter", word)
  split("Book Book Book Magazine CD Album AudioCassette VHSVideo", types)
  for (n = 0; n < cards; ++n) {  # a shuffle
    other = below(n + 1)
    author_of[n] = author_of[other]
    author_of[other] = int(n / 5)
  }

  print 0, cards
  for (n = 0; n < cards; ++n) {
    id = sprintf("ID%06d", n)
    type = types[1 + below(8)]
    author = sprintf("%s writer %d", word[1 + author_of[n] % vocabulary], author_of[n])
    title = words(3) " " n
    publisher = words(1) " press"
    city = words(1) " city"
    volume = below(4)
    year = 1900 + below(120)
    description = words(17)
    printf "\"%s\" #C(:TYPE %s :AUTHOR \"%s\" :TITLE \"%s\" :PUBLISHER \"%s\" :CITY \"%s\" " \
      ":VOLUME %d :YEAR %d :DESCRIPTION \"%s\")\n",
      id, type, author, title, publisher, city, volume, year, description
    print id "," type "," author "," title "," publisher "," city "," volume "," year "," \
      description >"cards.csv"

    list(1, title, id)
    list(2, author, id)
    subject = below(500)
    list(3, "subject " subject, id)
    if (below(2)) list(3, "subject " (subject + 1 + below(499)) % 500, id)
  }

  for (section = 1; section <= 3; ++section) {
    print entries[section]
    for (n = 1; n <= entries[section]; ++n) {
      print "\"" keys[section, n] "\" #(" ids[section, keys[section, n]] ")"
    }
  }
}
