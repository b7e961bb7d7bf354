// Descriptions, defaults and fields of the national exam, survey, export
// and staging-import sets.
#include "school/model/settings/ParametresExamens.h"

namespace tessaron {

namespace {

using GE = TypeGenreParametre;

// Gives four parameter sets their tables, defaults and field access. Each set follows one pattern:
// a static description wraps the table, InitialiserValeursParDefaut assigns the fields directly,
// and LireChamp and EcrireChamp switch on the parameter number. The base class drives them and
// checks values against the table before it calls EcrireChamp. Row order is the order of the
// stored body, and the kind of a row must match the type its switch cases put into and take out of
// the variant.
const TypeDescriptionParametre CParametresBrevet[] = {
    {TParametresBrevet::NoArrondiGeneral,
     u"ArrondiGeneral",
     GE::Integer,
     {},
     false,
     nullptr,
     TParametresBrevet::PasDArrondi,
     TParametresBrevet::DixiemePointLePlusProche},
    {TParametresBrevet::NoSeuilAffectationMaitrise,
     u"SeuilAffectationMaitrise",
     GE::Cardinal,
     {TypeIndiceParametre{u"AGenre", 2}}},
    {TParametresBrevet::NoMasquerMatiereHistoireDesArts, u"MasquerMatiereHistoireDesArts",
     GE::Booleen},
    {TParametresBrevet::NoModeCalculEPSBrevet,
     u"ModeCalculEPSBrevet",
     GE::Integer,
     {},
     false,
     nullptr,
     TParametresBrevet::MCEPS_BrevetMoyenne,
     TParametresBrevet::MCEPSBrevet_3MeilleuresNotes},
};

// SeuilDEP is declared Real and not Duree, so the base compares it as a plain double. Neither row
// gives a range, so the half-day count takes any int32_t.
const TypeDescriptionParametre CParametresDEP[] = {
    {TParametresDEP::NoSeuilDEP, u"SeuilDEP", GE::Real},
    {TParametresDEP::NoNombreDemiJourneesOuvrees, u"NombreDemiJourneesOuvrees", GE::Integer},
};

// The empty index list, false and nullptr are there to reach Min and Max, which come last in the
// aggregate. The range is 0 to 2, so a stored 3 raises ERangeError.
const TypeDescriptionParametre CParametresExportNotanet[] = {
    {TParametresExportNotanet::NoOptionExportMMNonCalculees,
     u"OptionExportMMNonCalculees",
     GE::Integer,
     {},
     false,
     nullptr,
     PasDExport,
     ExportSouple},
    {TParametresExportNotanet::NoOptionExportMMFacultative, u"OptionExportMMFacultative",
     GE::Booleen},
};

const TypeDescriptionParametre CParametresGEP[] = {
    {TParametresGEP::NoConformiteMEFSDepuisGEP, u"ConformiteMEFSDepuisGEP", GE::Booleen},
    {TParametresGEP::NoNumeroServiceGEPAGenerer, u"NumeroServiceGEPAGenerer", GE::Cardinal},
    {TParametresGEP::NoBaseCreeeAPartirDePROECO, u"BaseCreeeAPartirDePROECO", GE::Booleen},
};

}  // namespace

// --- TParametresBrevet

const TypeDescriptionJeu& TParametresBrevet::DescriptionBrevet() {
  // Built on the first call and then shared by all instances. It holds a span over the table and
  // not a copy, which works because the table has static lifetime.
  static const TypeDescriptionJeu LDescription{CParametresBrevet};
  return LDescription;
}

void TParametresBrevet::InitialiserValeursParDefaut() {
  // Differs from the member initialiser PasDArrondi, so a new object has another rounding until
  // this method has run.
  FArrondiGeneral = DemiPointSuperieur;
  InitialiserSeuilsAffectationMaitrise();
  FMasquerMatiereHistoireDesArts = false;
  FModeCalculEPSBrevet = MCEPS_BrevetMoyenne;
}

void TParametresBrevet::InitialiserSeuilsAffectationMaitrise() {
  FSeuilAffectationMaitrise[Aff_Auto_MaitriseA2] = CSeuilMaitriseA2;
  FSeuilAffectationMaitrise[Aff_Auto_Avis] = CSeuilAvis;
}

TypeValeurParametre TParametresBrevet::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoArrondiGeneral:
      return FArrondiGeneral;
    case NoSeuilAffectationMaitrise:
      // The base passes a checked position, 0 or 1; as this index starts at 0, it equals AGenre.
      return FSeuilAffectationMaitrise[static_cast<size_t>(i[0])];
    case NoMasquerMatiereHistoireDesArts:
      return FMasquerMatiereHistoireDesArts;
    case NoModeCalculEPSBrevet:
      return FModeCalculEPSBrevet;
    default:
      // The base asks for numbers taken from the table, so a row added without a case here would
      // yield a bool, and std::get would throw for the other kinds.
      return false;
  }
}

void TParametresBrevet::EcrireChamp(int32_t ANumero, const int32_t* i,
                                    const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoArrondiGeneral:
      FArrondiGeneral = std::get<int32_t>(v);
      break;
    case NoSeuilAffectationMaitrise:
      // The row is a Cardinal, so the variant holds uint32_t; asking for int32_t would throw
      // std::bad_variant_access.
      FSeuilAffectationMaitrise[static_cast<size_t>(i[0])] = std::get<uint32_t>(v);
      break;
    case NoMasquerMatiereHistoireDesArts:
      FMasquerMatiereHistoireDesArts = std::get<bool>(v);
      break;
    case NoModeCalculEPSBrevet:
      FModeCalculEPSBrevet = std::get<int32_t>(v);
      break;
    default:
      break;
  }
}

// --- TParametresDEP

const TypeDescriptionJeu& TParametresDEP::DescriptionDEP() {
  static const TypeDescriptionJeu LDescription{CParametresDEP};
  return LDescription;
}

void TParametresDEP::InitialiserValeursParDefaut() {
  // A fraction of a day: 2.0 / 24.0 is about 0.0833.
  FSeuilDEP = CSeuilDEPParDefaut;
  FNombreDemiJourneesOuvrees = 0;
}

// The index pointer has no name because no row of this table has an index.
TypeValeurParametre TParametresDEP::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoSeuilDEP:
      return FSeuilDEP;
    case NoNombreDemiJourneesOuvrees:
      return FNombreDemiJourneesOuvrees;
    default:
      return false;
  }
}

void TParametresDEP::EcrireChamp(int32_t ANumero, const int32_t*, const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoSeuilDEP:
      FSeuilDEP = std::get<double>(v);
      break;
    case NoNombreDemiJourneesOuvrees:
      FNombreDemiJourneesOuvrees = std::get<int32_t>(v);
      break;
    default:
      break;
  }
}

// --- TParametresExportNotanet

const TypeDescriptionJeu& TParametresExportNotanet::DescriptionExportNotanet() {
  static const TypeDescriptionJeu LDescription{CParametresExportNotanet};
  return LDescription;
}

void TParametresExportNotanet::InitialiserValeursParDefaut() {
  FOptionExportMMNonCalculees = PasDExport;
  FOptionExportMMFacultative = false;
}

TypeValeurParametre TParametresExportNotanet::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoOptionExportMMNonCalculees:
      // The cast selects the int32_t alternative, the one the base expects for an Integer row.
      return static_cast<int32_t>(FOptionExportMMNonCalculees);
    case NoOptionExportMMFacultative:
      return FOptionExportMMFacultative;
    default:
      return false;
  }
}

void TParametresExportNotanet::EcrireChamp(int32_t ANumero, const int32_t*,
                                           const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoOptionExportMMNonCalculees:
      // The base has already held the number to PasDExport through ExportSouple, so the cast gives
      // one of the declared enumerators.
      FOptionExportMMNonCalculees =
          static_cast<TypeOptionExportMMNonCalculees>(std::get<int32_t>(v));
      break;
    case NoOptionExportMMFacultative:
      FOptionExportMMFacultative = std::get<bool>(v);
      break;
    default:
      break;
  }
}

// --- TParametresGEP

const TypeDescriptionJeu& TParametresGEP::DescriptionGEP() {
  static const TypeDescriptionJeu LDescription{CParametresGEP};
  return LDescription;
}

void TParametresGEP::InitialiserValeursParDefaut() {
  // These values equal the member initialisers, so the method brings a changed object back to its
  // freshly built state.
  FConformiteMEFSDepuisGEP = false;
  FNumeroServiceGEPAGenerer = 0;
  FBaseCreeeAPartirDePROECO = false;
}

TypeValeurParametre TParametresGEP::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoConformiteMEFSDepuisGEP:
      return FConformiteMEFSDepuisGEP;
    case NoNumeroServiceGEPAGenerer:
      // Returned as uint32_t to match the Cardinal row.
      return FNumeroServiceGEPAGenerer;
    case NoBaseCreeeAPartirDePROECO:
      return FBaseCreeeAPartirDePROECO;
    default:
      return false;
  }
}

void TParametresGEP::EcrireChamp(int32_t ANumero, const int32_t*, const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoConformiteMEFSDepuisGEP:
      FConformiteMEFSDepuisGEP = std::get<bool>(v);
      break;
    case NoNumeroServiceGEPAGenerer:
      // Any uint32_t can arrive here, 0 included, because the row sets no range.
      FNumeroServiceGEPAGenerer = std::get<uint32_t>(v);
      break;
    case NoBaseCreeeAPartirDePROECO:
      FBaseCreeeAPartirDePROECO = std::get<bool>(v);
      break;
    default:
      break;
  }
}

}  // namespace tessaron
