// The references of people's and companies' rows to their logins and
// address, and of rows to their author; dates shifted by months.
#include "school/model/core/TablesScoCommun.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"

namespace tessaron {

namespace {

struct TChampReferenceTablesSco {
  const char16_t* Champ;
  // False makes the designated row required; true lets the field stay without one.
  bool NilAccepte;
};

// Each field refers by number to ACible; nothing when ACible is none.
void DeclarerChampsReferencesTablesSco(TXiClientServeur_& ATable, TXiClientServeur_* ACible,
                                       std::span<const TChampReferenceTablesSco> AChamps) {
  if (!ACible) return;
  for (const auto& c : AChamps) ATable.DeclarerReference({c.Champ}, ACible, c.NilAccepte);
}

// The logins of a person: the web-space and workspace ones required.
constexpr TChampReferenceTablesSco KLoginsPersonneTablesSco[] = {
    {u"NumeroAuthentifiant", false},
    {u"NumeroAuthentifiantENT", false},
    {u"NumeroAuthentifiantCAS", true},
};

constexpr TChampReferenceTablesSco KLoginImportENTTablesSco[] = {
    {u"NumeroAuthentifiantImportENT", true}};
constexpr TChampReferenceTablesSco KAdresseTablesSco[] = {{u"NumeroCoordonnees", true}};

}  // namespace

// Each replaced character becomes one underscore, so "3A/B: maths" gives "3A_B_ maths". Different
// labels can therefore give the same name, and an empty label stays empty.
UString NomFichierDeLibelle(UStringView ALibelle) {
  UString r(Rogner(ALibelle));
  for (char16_t& c : r)
    if (c == u'/' || c == u'\\' || c == u':' || c < u' ' || c == u'\x7F') c = u'_';
  // These two names designate directories; longer names that merely start with dots are kept.
  if (r == u"." || r == u"..") r = u"_";
  return r;
}

void DeclarerReferencesAuthentifiants(TXiClientServeur_& ATable, TXiClientServeur_* AAuthentifiants,
                                      bool AImportENT) {
  DeclarerChampsReferencesTablesSco(ATable, AAuthentifiants, KLoginsPersonneTablesSco);
  // The import login is declared only on request, since a table without that field has nothing to
  // refer from.
  if (AImportENT)
    DeclarerChampsReferencesTablesSco(ATable, AAuthentifiants, KLoginImportENTTablesSco);
}

void DeclarerReferenceCoordonnees(TXiClientServeur_& ATable, TXiClientServeur_* ACoordonnees) {
  DeclarerChampsReferencesTablesSco(ATable, ACoordonnees, KAdresseTablesSco);
}

void DeclarerReferenceIndividuAuteur(TXiClientServeur_& ATable, UStringView AChampNumero,
                                     UStringView AChampGenre) {
  // No target table is passed: the number is declared together with the field that holds its kind.
  ATable.DeclarerReferenceParGenre(InfoType<TypeGenreIndividuAuteur>(), false, true, AChampGenre,
                                   {UString(AChampNumero)});
}

TDateTime DecalerDeMois(TDateTime ADate, int32_t AMois) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate.Valeur, a, m, j);
  // Months are counted from 0 on a single scale so that a shift carries across years either way:
  // January 2023 is 24276, and one month less, 24275, gives back year 2022 and month 12.
  const int32_t LMois = (a * 12 + (m - 1)) + AMois;
  a = LMois / 12;
  m = LMois % 12 + 1;
  // The day is capped to the length of the target month: 31 January 2023 plus one month is 28
  // February. Shifting back then gives 28 January, not the 31st.
  j = std::min(j, JoursDuMois(a, m));
  // The fractional part is the time of day, which the decoded year, month and day don't carry.
  const double LHeure = ADate.Valeur - std::trunc(ADate.Valeur);
  return TDateTime(EncoderDate(a, m, j) + LHeure);
}

}  // namespace tessaron
