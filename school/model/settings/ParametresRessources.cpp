// The naming of class parts, partitions and groups: description, resource
// texts and defaults.
#include "school/model/settings/ParametresRessources.h"

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {

// Supplies the texts and rules used to name class parts, partitions and groups, plus the default
// teacher quota. Parameters are described in one table and reached by number, some with an index
// that selects a predefined name or a rank in the group pattern. The pattern is held as enum
// values in the object but travels as integers, so the getter, LireChamp and EcrireChamp convert
// at the border. Defaults combine resource texts, a numbering mark and one value that depends on
// the country.
TS_RESOURCESTRING(RS_PrefixePartieStandard, u"P");
TS_RESOURCESTRING(RS_NomPartieFilles, u"Filles");
TS_RESOURCESTRING(RS_NomPartieGarcons, u"Garçons");
TS_RESOURCESTRING(RS_NomPartie1Tiers, u"1Tiers");
TS_RESOURCESTRING(RS_NomPartie2Tiers, u"2Tiers");
TS_RESOURCESTRING(RS_NomPartitionDedoublement, u"Dédoublement");
TS_RESOURCESTRING(RS_NomPartitionUnTiersDeuxTiers, u"UnTiersDeuxTiers");
TS_RESOURCESTRING(RS_NomPartitionFillesGarcons, u"Fille/Garçon");
TS_RESOURCESTRING(RS_NomPartitionArbitraire, u"Partition");
TS_RESOURCESTRING(RS_SuffixePartiesDedoublees, u"P.");
TS_RESOURCESTRING(RS_SuffixeNomGroupe, u"Gr.");

namespace {

using GR = TypeGenreParametre;
// Shared by the part names and the partition names: each list has four defaults, so a fifth name
// in either one means revisiting this bound.
constexpr TypeIndiceParametre CGenreNomRessources{u"AGenreNom", 4};
// Bounds the rank in the group name pattern, separately from the predefined names.
constexpr TypeIndiceParametre CRangGroupeRessources{u"AIndexParternGroupe",
                                                    CNombreRangsNommageGroupe};
// The numbering mark that follows the prefix and the suffix of parts.
constexpr char16_t CMarqueNumeroRessources[] = u"&#";

// Entries are filled by position. PaternNomGroupe is the only one to reach the last two members,
// which take eongVide and eongNumParClasse, so it must also spell out the false and the nullptr
// before them. That nullptr means no notification name. The kinds must match the types handled in
// LireChamp and EcrireChamp.
const TypeDescriptionParametre CParametresRessources[] = {
    {_TParametresRessources::NoPrefixerPartieAvecClasse, u"PrefixerPartieAvecClasse", GR::Booleen},
    {_TParametresRessources::NoPrefixerPartieAvecMatiere, u"PrefixerPartieAvecMatiere",
     GR::Booleen},
    {_TParametresRessources::NoPrefixePartieStd, u"PrefixePartieStd", GR::String},
    {_TParametresRessources::NoNomPartiePredefini,
     u"NomPartiePredefini",
     GR::String,
     {CGenreNomRessources}},
    {_TParametresRessources::NoNomPartitionPredefini,
     u"NomPartitionPredefini",
     GR::String,
     {CGenreNomRessources}},
    {_TParametresRessources::NoPrefixerPartiesDblAvecClasse, u"PrefixerPartiesDblAvecClasse",
     GR::Booleen},
    {_TParametresRessources::NoSuffixePartiesDbl, u"SuffixePartiesDbl", GR::String},
    {_TParametresRessources::NoPaternNomGroupe,
     u"PaternNomGroupe",
     GR::Integer,
     {CRangGroupeRessources},
     false,
     nullptr,
     eongVide,
     eongNumParClasse},
    {_TParametresRessources::NoSuffixeNomGroupe, u"SuffixeNomGroupe", GR::String},
    {_TParametresRessources::NoValeurQuotiteProfesseurParDefaut,
     u"ValeurQuotiteProfesseurParDefaut", GR::Real},
};

}  // namespace

const TypeDescriptionJeu& _TParametresRessources::DescriptionRessources() {
  // Built once, on the first call, and shared by all instances; the reference stays valid until
  // the program ends.
  static const TypeDescriptionJeu LDescription{CParametresRessources};
  return LDescription;
}

UString _TParametresRessources::GetNomPartiePredefini(TypeNomPartiePredefini AGenreNom) const {
  // The enum value serves directly as the index, so reordering TypeNomPartiePredefini would attach
  // the existing names to other parts.
  return std::get<UString>(LireParametre(NoNomPartiePredefini, {static_cast<int32_t>(AGenreNom)}));
}

UString _TParametresRessources::GetNomPartitionPredefini(
    TypeNomPartitionPredefini AGenreNom) const {
  return std::get<UString>(
      LireParametre(NoNomPartitionPredefini, {static_cast<int32_t>(AGenreNom)}));
}

TEnumOptionsNomGroupe _TParametresRessources::GetPaternNomGroupe(
    TypeRangNommageGroupe AIndexParternGroupe) const {
  // The parameter is of kind Integer, so the value comes out as int32_t and has to be cast back to
  // the enum. Asking std::get for the enum itself would not compile unless the variant had that
  // alternative.
  return static_cast<TEnumOptionsNomGroupe>(std::get<int32_t>(
      LireParametre(NoPaternNomGroupe, {static_cast<int32_t>(AIndexParternGroupe)})));
}

void TParametresRessources::InitialiserValeursParDefaut() {
  FPrefixerPartieAvecClasse = true;
  FPrefixerPartieAvecMatiere = true;
  // The mark is appended to the loaded text: "P" gives "P&#". It stays out of the resource string,
  // so a translated prefix keeps its numbering.
  FPrefixePartieStd = Charger(RS_PrefixePartieStandard) + CMarqueNumeroRessources;
  // The order follows TypeNomPartiePredefini: index 0 gives "Filles" and index 3 gives "2Tiers".
  FNomPartiePredefini = {Charger(RS_NomPartieFilles), Charger(RS_NomPartieGarcons),
                         Charger(RS_NomPartie1Tiers), Charger(RS_NomPartie2Tiers)};
  // This list has its own order, that of TypeNomPartitionPredefini: index 2 is the girls/boys
  // partition here, whereas index 2 of the part names is "1Tiers".
  FNomPartitionPredefini = {
      Charger(RS_NomPartitionDedoublement), Charger(RS_NomPartitionUnTiersDeuxTiers),
      Charger(RS_NomPartitionFillesGarcons), Charger(RS_NomPartitionArbitraire)};
  FPrefixerPartiesDblAvecClasse = true;
  // Same mark as for the standard prefix: "P." becomes "P.&#".
  FSuffixePartiesDbl = Charger(RS_SuffixePartiesDedoublees) + CMarqueNumeroRessources;
  // Position is the rank in the group name: class first, then subject code, suffix and number.
  FPaternNomGroupe = {eongClasse, eongCodeMatiere, eongSuff, eongNum123};
  // No mark is added here, unlike the two part texts, so the value stays "Gr."; the number has its
  // own element in the pattern above.
  FSuffixeNomGroupe = Charger(RS_SuffixeNomGroupe);
  TypeParametresSelonPays LPays;
  // Must run before the quota is read, since it fills LPays. The structure is local and only its
  // quota is kept here.
  ValeursParDefautSelonPays(LPays);
  // The field is a double because the table declares the parameter as Real and EcrireChamp expects
  // that type.
  FValeurQuotiteProfesseurParDefaut = static_cast<double>(LPays.QuotiteProfesseurParDefautDef);
}

TypeValeurParametre _TParametresRessources::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoPrefixerPartieAvecClasse:
      return FPrefixerPartieAvecClasse;
    case NoPrefixerPartieAvecMatiere:
      return FPrefixerPartieAvecMatiere;
    case NoPrefixePartieStd:
      return FPrefixePartieStd;
    case NoNomPartiePredefini:
      // The index is used as it comes, without a range check, so the caller must have checked it
      // against the bound in the table.
      return FNomPartiePredefini[static_cast<size_t>(i[0])];
    case NoNomPartitionPredefini:
      return FNomPartitionPredefini[static_cast<size_t>(i[0])];
    case NoPrefixerPartiesDblAvecClasse:
      return FPrefixerPartiesDblAvecClasse;
    case NoSuffixePartiesDbl:
      return FSuffixePartiesDbl;
    case NoPaternNomGroupe:
      // Returned as int32_t to match the Integer kind; GetPaternNomGroupe does the reverse cast.
      return static_cast<int32_t>(FPaternNomGroupe[static_cast<size_t>(i[0])]);
    case NoSuffixeNomGroupe:
      return FSuffixeNomGroupe;
    case NoValeurQuotiteProfesseurParDefaut:
      return FValeurQuotiteProfesseurParDefaut;
    default:
      // An unknown number yields a Boolean, so a caller that expects a text or a number gets an
      // exception from std::get.
      return false;
  }
}

void _TParametresRessources::EcrireChamp(int32_t ANumero, const int32_t* i,
                                         const TypeValeurParametre& v) {
  // Mirror of LireChamp: each case must extract the type that LireChamp returns for the same
  // number, or a value read from one object could not be written to another.
  switch (ANumero) {
    case NoPrefixerPartieAvecClasse:
      FPrefixerPartieAvecClasse = std::get<bool>(v);
      break;
    case NoPrefixerPartieAvecMatiere:
      FPrefixerPartieAvecMatiere = std::get<bool>(v);
      break;
    case NoPrefixePartieStd:
      FPrefixePartieStd = std::get<UString>(v);
      break;
    case NoNomPartiePredefini:
      FNomPartiePredefini[static_cast<size_t>(i[0])] = std::get<UString>(v);
      break;
    case NoNomPartitionPredefini:
      FNomPartitionPredefini[static_cast<size_t>(i[0])] = std::get<UString>(v);
      break;
    case NoPrefixerPartiesDblAvecClasse:
      FPrefixerPartiesDblAvecClasse = std::get<bool>(v);
      break;
    case NoSuffixePartiesDbl:
      FSuffixePartiesDbl = std::get<UString>(v);
      break;
    case NoPaternNomGroupe:
      // The cast accepts any integer and does not check that it names a value of the enum.
      FPaternNomGroupe[static_cast<size_t>(i[0])] =
          static_cast<TEnumOptionsNomGroupe>(std::get<int32_t>(v));
      break;
    case NoSuffixeNomGroupe:
      FSuffixeNomGroupe = std::get<UString>(v);
      break;
    case NoValeurQuotiteProfesseurParDefaut:
      FValeurQuotiteProfesseurParDefaut = std::get<double>(v);
      break;
    default:
      break;
  }
}

}  // namespace tessaron
