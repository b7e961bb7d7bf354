// The identity card of a school base: how many records its main tables hold,
// the date of its construction and of its last write, and the name of the
// base it was made from, as a short XML document stored in the base's
// properties. TCarteIdentiteBaseSco fills it from a school base and builds
// its text; TCarteIdentiteSco reads the current cards and the older
// timetable ("KIV16", root "CARTEIDENTITEKIV") and school-life ("Mv12", root
// "CARTEIDENTITE" without "VERSION") cards. Reading never raises: it stops at
// the first fault, the values read before it kept.
#pragma once

#include <cstdint>

#include "database/Parametres.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/Serialisation.h"

// The counts of the card in their order, each named after its element.
// clang-format off
#define TS_COMPTES_CARTE_IDENTITE(X) \
  X(NBMATIERES)                      \
  X(NBPROFS)                         \
  X(NBCLASSES)                       \
  X(NBPARTIES)                       \
  X(NBGROUPES)                       \
  X(NBSALLES)                        \
  X(NBSITES)                         \
  X(NBELEVES)                        \
  X(NBRESPONSABLES)                  \
  X(NBPERSONNELS)                    \
  X(NBCOURS)                         \
  X(NBCONSEILS)                      \
  X(NBRENCONTRES)                    \
  X(NBABSENCESRESSOURCES)            \
  X(NBMEFS)                          \
  X(NBSERVICEPREVISIONNELS)          \
  X(NBDEVOIRS)                       \
  X(NBABSENCESELEVES)                \
  X(NBNOTES)                         \
  X(NBAPPREC)                        \
  X(NBDOCJOINT)                      \
  X(NBANCIENELEVE)                   \
  X(NBSANCTION)                      \
  X(NBRETARD)                        \
  X(NBSUIVI)                         \
  X(NBPUNITION)                      \
  X(NBCAHIERTEXTE)
// clang-format on

namespace tessaron {

class TBaseXiSco;

inline constexpr const char16_t* CVersionCarteIdentite = u"NEBRIX20";

class TCarteIdentiteSco : public TObjetSerialisable, public virtual IFSElements {
 public:
  TS_CLASSE(TCarteIdentiteSco, TObjetSerialisable)
  TS_INTERFACES(IFSElements)
  TCarteIdentiteSco() : TObjetSerialisable(true) {}

#define TS_CHAMP_COMPTE_CARTE(Nom) uint32_t Nom = 0;
  TS_COMPTES_CARTE_IDENTITE(TS_CHAMP_COMPTE_CARTE)
#undef TS_CHAMP_COMPTE_CARTE
  TDateTime DATECONSTRUCTION{};
  TDateTime DATEECRITURE{};
  UString NOMBASEORIGINAL;

  // Reads a card from its XML text (any of the three formats). An empty
  // text changes nothing; a text that is not XML, or whose root is none of
  // the card's, leaves every value; a count that is not an integer stops
  // the reading there. A date that does not read gives 0.
  void LireDepuisTexte(const UString& ATexte);
  // The elements of the current format, the root "CARTEIDENTITE" around them.
  void EcrireElements(IFormatter* AFormatter);

  // --- IFSElements: the current format's elements, written and read in order.
  void SerialiserElements(IFormatter* AFormatter, TCustomFormatSerialisation*) override {
    EcrireElements(AFormatter);
  }
  void DeserialiserElements(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
};

class TCarteIdentiteBaseSco : public TCarteIdentiteSco {
 public:
  TS_CLASSE(TCarteIdentiteBaseSco, TCarteIdentiteSco)
  TCarteIdentiteBaseSco() = default;

  // Every value from the school base; the write date is now, or 0 with
  // ASansDateEcriture.
  void Remplir(TBaseXiSco* ABaseXiSco, const UString& ANomBaseOriginal, bool ASansDateEcriture);
  // Remplir, then the card's XML text (its byte-order mark taken off; bytes
  // without one are decoded with AEncodageParDefaut).
  void ConstruireXml(TBaseXiSco* ABaseXiSco, TypeEncodage AEncodageParDefaut, UString& AXml,
                     bool ASansDateEcriture, const UString& ANomBaseOriginal);
};

// A card's date text ("yyyy-mm-dd", then "T" or a blank and "hh:nn:ss");
// false when it does not read as a date and time.
bool LireDateCarteIdentite(const UString& ATexte, TDateTime& ADate);

}  // namespace tessaron
