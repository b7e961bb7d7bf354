// Stored forms of the travel times between sites, homework, internship
// types, infirmary intervention types, towns, the constraint engine's
// violations (and their older layout, never converted), workbook visas and
// zones, with the initial internship types, intervention types and zones.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/forms/core/FormeStockee.h"
#include "school/model/timetable/Type_QuantiteViolation.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeNetTrajetSite {
  uint32_t Ident = 0;
  uint32_t IdentSiteA = 0;
  uint32_t IdentSiteB = 0;
  TypeDuree DureeTrajet;
};
TS_DECRIRE_RECORD(TypeNetTrajetSite, (Ident, IdentSiteA, IdentSiteB, DureeTrajet))

// GenreTAF: the memory record's TypeGenreTravailAFaire, as a Cardinal.
struct TypeNetTravailAFaire {
  uint32_t Ident = 0;
  TDateTime Date;
  UString Libelle;
  uint32_t GenreTAF = 0;
  UString Titre;
};
TS_DECRIRE_RECORD(TypeNetTravailAFaire, (Ident, Date, Libelle, GenreTAF, Titre))

struct TypeNetTypeDeStage {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetTypeDeStage, (Ident, OrigineCreation, Libelle))

struct TypeNetTypeInterventionInfirmerie {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetTypeInterventionInfirmerie, (Ident, OrigineCreation, Libelle))

struct TypeNetVille {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t IdentDepartement = 0;
  UString CodeCommuneInsee;
};
TS_DECRIRE_RECORD(TypeNetVille, (Ident, Libelle, IdentDepartement, CodeCommuneInsee))

// The identity of a violation as stored: the kind and the four one-byte
// fields as bytes, so that any stored value reads.
struct TypeNetIdentiteViolation {
  uint8_t FGenreRessource = 0;
  uint32_t FIdentRessource = 0;
  uint8_t FPremierJour = 0;
  uint8_t FDernierJour = 0;
  uint8_t FPlage = 0;
  uint8_t FDiagnostic = 0;
  uint32_t FIdentContrainteMatiere = 0;
};
TS_DECRIRE_RECORD(TypeNetIdentiteViolation, (FGenreRessource, FIdentRessource, FPremierJour,
                                             FDernierJour, FPlage, FDiagnostic,
                                             FIdentContrainteMatiere))

// The weekly blocks (4368 and 208 bytes) are copied byte for byte.
struct TypeNetViolation {
  uint32_t Ident = 0;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdo FQuantiteHebdo{};
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  TypeNetIdentiteViolation FNetIdentite;
};
TS_DECRIRE_RECORD(TypeNetViolation, (Ident, FDomaineViole, FQuantiteHebdo, FNbComplicesHebdo,
                                     FDebutDP, FDureeDP, FNetIdentite))

// The older weekly quantity: 52 weeks of 21 bytes, never converted.
struct TypeQuantiteViolationHebdoAvant2400 {
  std::array<uint8_t, 52 * 21> Octets{};
};
TS_DECRIRE_RECORD(TypeQuantiteViolationHebdoAvant2400, (Octets))

struct TypeNetViolationAvant2400 {
  uint32_t Ident = 0;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdoAvant2400 FQuantiteHebdo;
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  TypeNetIdentiteViolation FNetIdentite;
};
TS_DECRIRE_RECORD(TypeNetViolationAvant2400, (Ident, FDomaineViole, FQuantiteHebdo,
                                              FNbComplicesHebdo, FDebutDP, FDureeDP, FNetIdentite))

struct TypeNetVisaCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t IdentCahierDeTexte = 0;
  uint8_t GenreIndividu = 0;
  uint32_t IdentIndividu = 0;
  TDateTime DateVisa;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeNetVisaCahierDeTexte, (Ident, IdentCahierDeTexte, GenreIndividu,
                                             IdentIndividu, DateVisa, Commentaire))

// The memory record's Ordre is not stored.
struct TypeNetZone {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetZone, (Ident, OrigineCreation, Libelle))

const TDeclarationTableStockee& DeclarationTrajetSite();
const TDeclarationTableStockee& DeclarationTravailAFaire();
const TDeclarationTableStockee& DeclarationTypeDeStage();
const TDeclarationTableStockee& DeclarationTypeInterventionInfirmerie();
const TDeclarationTableStockee& DeclarationVille();
const TDeclarationTableStockee& DeclarationViolation();
const TDeclarationTableStockee& DeclarationVisaCahierDeTexte();
const TDeclarationTableStockee& DeclarationZone();

void AjouterDeclarationsTrajetSiteZone(TListeDeclarationsTables& AListe);

}  // namespace tessaron
