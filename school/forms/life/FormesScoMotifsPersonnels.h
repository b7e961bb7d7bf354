// Stored forms of the school-life tables of absence, lateness and exit
// motives, mutual insurers, punishment and sanction kinds, dossier subjects,
// observations, internship offers, options, orientations and infirmary
// visits.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiSco.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

// Forward declarations are enough here: the services appear only as the target of an IPtr in
// return types and the base only as a plain pointer. A source file that calls through one of these
// services needs its full definition.
class TBaseXiSco;
struct IServiceNatureSanction;
struct IServiceObjetDossier;
struct IServiceOption;
struct IServiceOrientation;
struct IServicePassageInfirmerie;
struct IServiceRelationActeMedicalPassageInfirmerie;
struct IServiceRelationOrientationNiveau;
struct IServiceRelationSymptomeMedicalPassageInfirmerie;
struct IServiceSpecialite;

// The base's services of these tables, from its proxy list (nil when absent).
IPtr<IServiceNatureSanction> GetServiceNatureSanction(const TBaseXi* ABase);
// Like the other getters of this group, this one gives nil when the base does not hold the
// service, so a caller tests the result before calling through it.
IPtr<IServiceObjetDossier> GetServiceObjetDossier(const TBaseXi* ABase);
IPtr<IServiceOrientation> GetServiceOrientation(const TBaseXi* ABase);
IPtr<IServiceSpecialite> GetServiceSpecialite(const TBaseXi* ABase);
IPtr<IServiceOption> GetServiceOption(const TBaseXi* ABase);
IPtr<IServiceRelationOrientationNiveau> GetServiceRelationOrientationNiveau(const TBaseXi* ABase);
// The visits service is the way by which kinds and outcomes of older files reach visits that
// already exist; see TConvertisseurInterventionInfirmerieNebrixAvant24.
IPtr<IServicePassageInfirmerie> GetServicePassageInfirmerie(const TBaseXi* ABase);
// This service and the next hold the links between a visit and its medical acts and symptoms. The
// current visit record has a single act and a single symptom field, both written 0, so the
// relation tables are the source to consult.
IPtr<IServiceRelationActeMedicalPassageInfirmerie> GetServiceRelationActeMedicalPassageInfirmerie(
    const TBaseXi* ABase);
IPtr<IServiceRelationSymptomeMedicalPassageInfirmerie>
GetServiceRelationSymptomeMedicalPassageInfirmerie(const TBaseXi* ABase);

// --- MOTIFABSENCEELEVE.

struct TypeNetMotifAbsenceEleve {
  // The field order here is repeated in the description below, and older layouts are told apart by
  // which fields they hold. A field added, moved or retyped therefore needs a new record for the
  // files already written, as was done with ADispositionParents.
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = OCMAE_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  // IdentLettreType and IdentSMSType are references to other tables, 0 by default, and both are
  // optional. They are declared by ReferencesLettreSMS, so a record using that function must have
  // both fields.
  uint32_t IdentLettreType = 0;
  bool Dispense = false;
  uint32_t IdentSMSType = 0;
  // Last field, found from version 23 on. For older files its value is worked out from
  // OrigineCreation by TNetMotifAbsenceEleveScoAvant23_0_0.
  bool ADispositionParents = false;
};
// The description must list the fields in the order of the struct and name each one that is to be
// stored. When a field is added to the struct, it has to be added here as well.
TS_DECRIRE_RECORD(TypeNetMotifAbsenceEleve,
                  (Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable,
                   HorsEtablissement, IdentLettreType, Dispense, IdentSMSType, ADispositionParents))

// Files below 23: no ADispositionParents.
struct TypeNetMotifAbsenceEleveScoAvant23_0_0 {
  // A frozen layout: it describes files that already exist, so it must not follow later changes of
  // TypeNetMotifAbsenceEleve. It has the first eleven fields of that record, in the same order.
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = OCMAE_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  uint32_t IdentLettreType = 0;
  bool Dispense = false;
  uint32_t IdentSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNetMotifAbsenceEleveScoAvant23_0_0,
                  (Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable,
                   HorsEtablissement, IdentLettreType, Dispense, IdentSMSType))

// The letter and SMS templates of a motive or kind, both optional.
void ReferencesLettreSMS(std::vector<TReferenceStockee>& ARefs);

// The pattern of the current forms in this unit: the first template argument is the record in
// memory, the second the stored one. The class adds only what a field copy cannot do, here the
// declaration of the references.
class TNetMotifAbsenceEleve
    : public TNetXiScoType<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleve> {
 public:
  // TNetXiSco is given as the parent class, although the direct C++ base is a template instance.
  // The forms built straight on the two templates all do so; only TNetObjetDossierQRVAvant22_0_0,
  // which derives from another form, names that form.
  TS_CLASSE(TNetMotifAbsenceEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // ReferencesLettreSMS receives only the list, not the record. The letter and SMS fields do not
  // sit at the same place in the absence, lateness, punishment and sanction records that share it,
  // so their names must stay the same in all of them.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreSMS(r); }
};

// Parents may give the motive exactly for the illness, miscellaneous,
// transport and family origins.
class TNetMotifAbsenceEleveScoAvant23_0_0
    : public TNetXiScoTypeAncien<TypeMotifAbsenceEleve, TypeNetMotifAbsenceEleveScoAvant23_0_0> {
 public:
  // Older forms derive from TNetXiScoTypeAncien and override only the reading hook,
  // ApresConversionDepuisNet. The writing hook, ApresConversionVersNet, is found in current forms
  // alone.
  TS_CLASSE(TNetMotifAbsenceEleveScoAvant23_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreSMS(r); }
  // Sets the flag that the older record lacks, from the origin. A motive of origin
  // OCMAE_Utilisateur, for example, is not among the four origins listed above, so
  // ADispositionParents is false for it, whatever its label says.
  void ApresConversionDepuisNet(const TypeNetMotifAbsenceEleveScoAvant23_0_0& s,
                                TypeMotifAbsenceEleve& m, IPtr<IErreur>&, int32_t) override;
};

// --- MOTIFDESORTIE, MUTUELLE, OPTION, ORIENTATION: every field copied.

class TNetMotifDeSortie : public TNetXiScoType<TypeMotifDeSortie, TypeMotifDeSortie> {
 public:
  // The same type serves in memory and in the file, so TypeMotifDeSortie is itself the stored
  // layout. Changing its fields changes the file format; to alter only the memory side, a separate
  // stored record must first be split off. The same holds for the three forms that follow.
  TS_CLASSE(TNetMotifDeSortie, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetMutuelle : public TNetXiScoType<TypeMutuelle, TypeMutuelle> {
 public:
  TS_CLASSE(TNetMutuelle, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetOption : public TNetXiScoType<TypeOption, TypeOption> {
 public:
  // An option holds no reference declared here. Pupils' orientations point to it through
  // IdentOption, which ReferencesOrientationEleve declares on their side.
  TS_CLASSE(TNetOption, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetOrientation : public TNetXiScoType<TypeOrientation, TypeOrientation> {
 public:
  TS_CLASSE(TNetOrientation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- MOTIFRETARD.

struct TypeNetMotifRetard {
  // Close to the absence motive but not laid out alike: here IdentSMSType comes before Dispense,
  // there after it. The two records cannot stand in for each other, even for the fields they
  // share.
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool Dispense = false;
  bool ADispositionParents = false;
};
TS_DECRIRE_RECORD(TypeNetMotifRetard,
                  (Ident, OrigineCreation, Code, Libelle, Couleur, IdentLettreType, IdentSMSType,
                   Dispense, ADispositionParents))

struct TypeNetMotifRetardScoAvant23_0_0 {
  // Layout of files below 23: the current record without its last field, ADispositionParents. It
  // stays as it is when the current record changes.
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  UString Code;
  UString Libelle;
  TColor Couleur = 0;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool Dispense = false;
};
TS_DECRIRE_RECORD(TypeNetMotifRetardScoAvant23_0_0, (Ident, OrigineCreation, Code, Libelle, Couleur,
                                                     IdentLettreType, IdentSMSType, Dispense))

class TNetMotifRetard : public TNetXiScoType<TypeMotifRetard, TypeNetMotifRetard> {
 public:
  TS_CLASSE(TNetMotifRetard, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreSMS(r); }
};

class TNetMotifRetardScoAvant23_0_0
    : public TNetXiScoTypeAncien<TypeMotifRetard, TypeNetMotifRetardScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetMotifRetardScoAvant23_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreSMS(r); }
  // ADispositionParents has no source field in the older record, so the field copy cannot supply
  // it. This hook runs after the copy, when the rest of the motive is already in m.
  void ApresConversionDepuisNet(const TypeNetMotifRetardScoAvant23_0_0& s, TypeMotifRetard& m,
                                IPtr<IErreur>&, int32_t) override;
};

// --- NATUREPUNITION.

struct TypeNetNaturePunition {
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  UString Libelle;
  // The default kind, GP_ExclusionCours, and the default Programmable, false, agree with the rule
  // applied to older files: the exclusion from a lesson is the one kind that is not programmable.
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool Programmable = false;
};
TS_DECRIRE_RECORD(TypeNetNaturePunition, (Ident, OrigineCreation, Libelle, GenrePunition,
                                          IdentLettreType, IdentSMSType, Programmable))

struct TypeNetNaturePunitionAvant24_0_0 {
  // Layout of files below 24: the current record without Programmable, which the reading hook
  // derives from GenrePunition.
  uint32_t Ident = 0;
  TypeOrigineCreationNaturePunition OrigineCreation = OCNP_Utilisateur;
  UString Libelle;
  TypeGenrePunition GenrePunition = GP_ExclusionCours;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNetNaturePunitionAvant24_0_0,
                  (Ident, OrigineCreation, Libelle, GenrePunition, IdentLettreType, IdentSMSType))

class TNetNaturePunition : public TNetXiScoType<TypeNaturePunition, TypeNetNaturePunition> {
 public:
  TS_CLASSE(TNetNaturePunition, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreSMS(r); }
};

// Every kind but the exclusion from a lesson is programmable.
class TNetNaturePunitionAvant24_0_0
    : public TNetXiScoTypeAncien<TypeNaturePunition, TypeNetNaturePunitionAvant24_0_0> {
 public:
  TS_CLASSE(TNetNaturePunitionAvant24_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreSMS(r); }
  // Derives Programmable from the kind alone. A record with GP_ExclusionCours gives false; one
  // with a different kind gives true, whether its origin is the user or a predefined one.
  void ApresConversionDepuisNet(const TypeNetNaturePunitionAvant24_0_0& s, TypeNaturePunition& m,
                                IPtr<IErreur>&, int32_t) override;
};

// --- NATURESANCTION.

struct TypeNetNatureSanction {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSanction OrigineCreation =
      TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
  UString Libelle;
  TypeGenreSanction GenreSanction = GS_Avertissement;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNetNatureSanction,
                  (Ident, OrigineCreation, Libelle, GenreSanction, IdentLettreType, IdentSMSType))

// The origins and kinds of files below 22, one byte each.
enum TypeOrigineCreationNatureSanctionAvant22 : uint8_t {
  // The numbers are those found in the older files, so neither the order nor the members may
  // change. They are distinct from the values of TypeOrigineCreationNatureSanction, hence the
  // suffix and the translation step.
  OCNS_UtilisateurAvant22,
  OCNS_Pre_AvertissementAvant22,
  OCNS_Pre_BlameAvant22,
  OCNS_Pre_ExclusionTemporaireAvant22,
  OCNS_Pre_ExclusionDefinitiveAvant22,
  OCNS_Pre_ExclusionInternatAvant22,
  OCNS_Pre_ExclusionDPAvant22
};
enum TypeGenreSanctionAvant22 : uint8_t {
  // Origins and kinds do not run in parallel. A warning is origin 1 but kind 0, and a definitive
  // exclusion origin 4 but kind 3; then GS_Autre_ExclusionAvant22 takes 4, so that the boarding
  // exclusion is 5 in both lists. Never derive one from the other by a fixed offset.
  GS_AvertissementAvant22,
  GS_BlameAvant22,
  GS_ExclusionTemporaireAvant22,
  GS_ExclusionDefinitiveAvant22,
  GS_Autre_ExclusionAvant22,
  GS_ExclusionInternatAvant22,
  GS_ExclusionDPAvant22,
  GS_Autre_SanctionAvant22
};

// The older origin and kind are kept as their bytes (any value reads).
struct TypeNetNatureSanctionScoAvant22_0_0 {
  uint32_t Ident = 0;
  // Named differently from the OrigineCreation of the current record, as GenreSanctionAvant22 is
  // from GenreSanction, because the numbering differs. The values reach memory through
  // TraduireNatureSanctionAvant22, not by a plain copy.
  uint8_t OrigineCreationAvant22 = OCNS_UtilisateurAvant22;
  UString Libelle;
  uint8_t GenreSanctionAvant22 = GS_AvertissementAvant22;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
};
TS_DECRIRE_RECORD(TypeNetNatureSanctionScoAvant22_0_0,
                  (Ident, OrigineCreationAvant22, Libelle, GenreSanctionAvant22, IdentLettreType,
                   IdentSMSType))

class TNetNatureSanction : public TNetXiScoType<TypeNatureSanction, TypeNetNatureSanction> {
 public:
  TS_CLASSE(TNetNatureSanction, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreSMS(r); }
};

// Translates the older origin, kind and label (TraduireNatureSanctionAvant22).
class TNetNatureSanctionScoAvant22_0_0
    : public TNetXiScoTypeAncien<TypeNatureSanction, TypeNetNatureSanctionScoAvant22_0_0> {
 public:
  TS_CLASSE(TNetNatureSanctionScoAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override { ReferencesLettreSMS(r); }
  // The translation takes the two older bytes and the record in memory, but no label of its own.
  // It looks at the label for user kinds, so m.Libelle must be filled before it is called; hence
  // its place after the field copy. Example: origin 0 with the label "Exclusion de classe" holds
  // both words once upper-cased and becomes the predefined class exclusion, while origin 9 is
  // outside the list and gives a user kind of GS_Autre_Sanction.
  void ApresConversionDepuisNet(const TypeNetNatureSanctionScoAvant22_0_0& s, TypeNatureSanction& m,
                                IPtr<IErreur>&, int32_t) override;
};

// The new origin, kind and label of an older sanction kind. A user kind
// whose label holds "Exclusion" and "Classe" (upper-cased) becomes the
// predefined class exclusion; another user kind takes the kind of the same
// name; an origin or kind outside the older lists gives a user kind of
// GS_Autre_Sanction.
void TraduireNatureSanctionAvant22(uint8_t AOrigine, uint8_t AGenre, TypeNatureSanction& ANature);

// --- OBJETDOSSIER: origin and category stored as Cardinals.

struct TypeNetObjetDossier {
  uint32_t Ident = 0;
  // Four bytes each for the origin and the category, where other records of this unit store the
  // enumeration type directly. The hooks of TNetObjetDossier carry the two values across, so
  // changing the type here alone would shift the fields that follow.
  uint32_t OrigineCreation = 0;
  uint32_t GenreCategorieDossier = 0;
  UString Libelle;
  bool DossierObligatoire = false;
  TColor Couleur = 0;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeNetObjetDossier, (Ident, OrigineCreation, GenreCategorieDossier, Libelle,
                                        DossierObligatoire, Couleur, PublicationWeb))

// Files below 24 (and, in the older numbering of categories, below 22).
struct TypeNetObjetDossierAvant24_0_0 {
  // One layout for two ranges of files: below 22 and from 22 to below 24 the fields are the same,
  // but the numbers in GenreCategorieDossier have different meanings. The record alone does not
  // tell which; the form chosen for the file's version does.
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t GenreCategorieDossier = 0;
  UString Libelle;
  bool DossierObligatoire = false;
  TColor Couleur = 0;
};
TS_DECRIRE_RECORD(TypeNetObjetDossierAvant24_0_0, (Ident, OrigineCreation, GenreCategorieDossier,
                                                   Libelle, DossierObligatoire, Couleur))
using TypeNetObjetDossierQRVAvant22_0_0 = TypeNetObjetDossierAvant24_0_0;

class TNetObjetDossier : public TNetXiScoType<TypeObjetDossier, TypeNetObjetDossier> {
 public:
  TS_CLASSE(TNetObjetDossier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The reverse of the writing hook below: it brings the two stored numbers back to the types held
  // in memory. A stored number may be one that the enumeration does not list, which cannot happen
  // with a copy between equal types.
  void ApresConversionDepuisNet(const TypeNetObjetDossier& s, TypeObjetDossier& m,
                                IPtr<IErreur>& AErreur, int32_t) override;
  // The two fields are wider in the file than in memory, so they are assigned here one by one.
  // Widening loses nothing, and the hook therefore has no use for the error parameter, which is
  // left unnamed.
  void ApresConversionVersNet(const TypeObjetDossier& m, TypeNetObjetDossier& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.OrigineCreation = m.OrigineCreation;
    s.GenreCategorieDossier = m.GenreCategorieDossier;
  }
};

class TNetObjetDossierAvant24_0_0
    : public TNetXiScoTypeAncien<TypeObjetDossier, TypeNetObjetDossierAvant24_0_0> {
 public:
  TS_CLASSE(TNetObjetDossierAvant24_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // PublicationWeb is absent from this layout and has no value to copy. The origin and category
  // are converted here as for the current form; the derived form below overrides this hook to read
  // the older category numbers.
  void ApresConversionDepuisNet(const TypeNetObjetDossierAvant24_0_0& s, TypeObjetDossier& m,
                                IPtr<IErreur>& AErreur, int32_t) override;
};

// The categories of the older numbering: 0 behaviour, 1 health, 2 social, 3
// miscellaneous, 4 internship, any other none.
class TNetObjetDossierQRVAvant22_0_0 : public TNetObjetDossierAvant24_0_0 {
 public:
  // Derives from the form below 24 because the record is the same; only the reading of the
  // category changes. A change to the base form's declarations thus also affects files below 22.
  TS_CLASSE(TNetObjetDossierQRVAvant22_0_0, TNetObjetDossierAvant24_0_0)
  using TNetObjetDossierAvant24_0_0::TNetObjetDossierAvant24_0_0;

 protected:
  // Translates the category by meaning, not by number. A stored 1 is health and a stored 4
  // internship; 5 or more becomes no category rather than being taken as a value of the newer
  // list.
  void ApresConversionDepuisNet(const TypeNetObjetDossierAvant24_0_0& s, TypeObjetDossier& m,
                                IPtr<IErreur>& AErreur, int32_t) override;
};

// --- OBSERVATION.

struct TypeNetObservation {
  // Libelle comes before OrigineCreation here, the reverse of the motive and kind records above.
  // The order is part of the stored layout.
  uint32_t Ident = 0;
  UString Libelle;
  // Stored as a four-byte number and converted by the hooks, as for dossier subjects.
  // GenreObservation, by contrast, is stored in its own enumeration type and needs no such step.
  uint32_t OrigineCreation = 0;
  TypeGenreObservationVS GenreObservation = OVS_DefautCarnet;
};
TS_DECRIRE_RECORD(TypeNetObservation, (Ident, Libelle, OrigineCreation, GenreObservation))

class TNetObservation : public TNetXiScoType<TypeObservation, TypeNetObservation> {
 public:
  TS_CLASSE(TNetObservation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetObservation& s, TypeObservation& m,
                                IPtr<IErreur>& AErreur, int32_t) override;
  // Only the origin needs help on writing; the other three fields have the same form on both
  // sides.
  void ApresConversionVersNet(const TypeObservation& m, TypeNetObservation& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.OrigineCreation = m.OrigineCreation;
  }
};

// --- OBSERVATIONINDIVIDUELEVE.

struct TypeNetObservationIndividuEleve {
  uint32_t Ident = 0;
  uint32_t IdentObservation = 0;
  // Tells which table IdentIndividu refers to: staff or teachers. The two fields must be read and
  // changed together, since the same Ident can exist in both tables. For GIA_Administratif there
  // is no individual and IdentIndividu carries no reference.
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
  uint32_t IdentEleve = 0;
  TDateTime DTObservation = 0;
  UString Commentaire;
  bool PublicationWeb = false;
  TDateTime DTVisuWeb = 0;
  uint32_t IdentPunition = 0;
};
TS_DECRIRE_RECORD(TypeNetObservationIndividuEleve,
                  (Ident, IdentObservation, GenreIndividu, IdentIndividu, IdentEleve, DTObservation,
                   Commentaire, PublicationWeb, DTVisuWeb, IdentPunition))

// The author is the administration (none), a staff member or a teacher; any
// other kind reads and writes none with the error "Individu inexistant".
class TNetObservationIndividuEleve
    : public TNetXiScoType<TypeObservationIndividuEleve, TypeNetObservationIndividuEleve> {
 public:
  TS_CLASSE(TNetObservationIndividuEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The author is resolved in the two conversion hooks, because its table depends on GenreIndividu
  // and differs from one record to the next. A reference declared here applies to the form as a
  // whole.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Finds the author from the pair GenreIndividu and IdentIndividu. With a kind other than the
  // three accepted ones the observation is still read, but without an author, and AErreur carries
  // the message; a caller that ignores the error loses sight of the missing author.
  void ApresConversionDepuisNet(const TypeNetObservationIndividuEleve& s,
                                TypeObservationIndividuEleve& m, IPtr<IErreur>& AErreur,
                                int32_t) override;
  // The counterpart of the reading hook, with the same rule for an unknown kind. It too can report
  // through AErreur, unlike the writing hooks of dossier subjects and observations.
  void ApresConversionVersNet(const TypeObservationIndividuEleve& m,
                              TypeNetObservationIndividuEleve& s, IPtr<IErreur>& AErreur, uint32_t,
                              int32_t) override;
};

// --- OFFREDESTAGE.

struct TypeNetOffreDeStage {
  uint32_t Ident = 0;
  // The company, the kind of internship and its subject are held as Idents of other tables;
  // SujetDetaille and Commentaire are free text stored in the offer itself.
  uint32_t IdentEntreprise = 0;
  uint32_t IdentTypeDeStage = 0;
  uint32_t IdentSujetDeStage = 0;
  UString SujetDetaille;
  UString Commentaire;
  int32_t Nombre = 0;
};
TS_DECRIRE_RECORD(TypeNetOffreDeStage, (Ident, IdentEntreprise, IdentTypeDeStage, IdentSujetDeStage,
                                        SujetDetaille, Commentaire, Nombre))

class TNetOffreDeStage : public TNetXiScoType<TypeOffreDeStage, TypeNetOffreDeStage> {
 public:
  TS_CLASSE(TNetOffreDeStage, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Specific to this form, since no other record here has the same references. A further Ident
  // field in the offer has to be declared here too, or it remains a bare number.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- ORIENTATIONELEVE: OrigineSaisie is never converted (kept on reading,
// written as OSO_Aucune).

struct TypeNetOrientationEleve {
  // The three layouts of this table grow only at the end: twelve fields below 22, a thirteenth,
  // AvisDetaille, from 22, and a fourteenth, AcceptationDesParents, from 23. The first twelve keep
  // their order and meaning throughout.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TypeGenreOrientation GenreOrientation = CO_Aucune;
  uint32_t Ordre = 0;
  uint32_t IdentOrientation = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentEtablissement = 0;
  uint32_t IdentOption = 0;
  UString Commentaire;
  uint32_t IdentZone = 0;
  TypeAvisConseilOrientation AvisConseil = AVO_Aucun;
  // Named apart from the OrigineSaisie in memory so that the two are not matched. The field still
  // takes its place in the file: removing it would shift AvisDetaille and AcceptationDesParents.
  TypeOrigineSaisieOrientation OrigineSaisieStockee = OSO_Aucune;
  UString AvisDetaille;
  TypeReponseParent AcceptationDesParents = TRP_Aucune;
};
TS_DECRIRE_RECORD(TypeNetOrientationEleve,
                  (Ident, IdentEleve, GenreOrientation, Ordre, IdentOrientation, IdentSpecialite,
                   IdentEtablissement, IdentOption, Commentaire, IdentZone, AvisConseil,
                   OrigineSaisieStockee, AvisDetaille, AcceptationDesParents))

struct TypeNetOrientationEleveScoAvant23_0_0 {
  // Layout of files below 23, frozen: the current record without AcceptationDesParents.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TypeGenreOrientation GenreOrientation = CO_Aucune;
  uint32_t Ordre = 0;
  uint32_t IdentOrientation = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentEtablissement = 0;
  uint32_t IdentOption = 0;
  UString Commentaire;
  uint32_t IdentZone = 0;
  TypeAvisConseilOrientation AvisConseil = AVO_Aucun;
  TypeOrigineSaisieOrientation OrigineSaisieStockee = OSO_Aucune;
  UString AvisDetaille;
};
TS_DECRIRE_RECORD(TypeNetOrientationEleveScoAvant23_0_0,
                  (Ident, IdentEleve, GenreOrientation, Ordre, IdentOrientation, IdentSpecialite,
                   IdentEtablissement, IdentOption, Commentaire, IdentZone, AvisConseil,
                   OrigineSaisieStockee, AvisDetaille))

struct TypeNetOrientationEleveAvant22_0_0 {
  // Layout of files below 22, frozen: it lacks both AvisDetaille and AcceptationDesParents.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TypeGenreOrientation GenreOrientation = CO_Aucune;
  uint32_t Ordre = 0;
  uint32_t IdentOrientation = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentEtablissement = 0;
  uint32_t IdentOption = 0;
  UString Commentaire;
  uint32_t IdentZone = 0;
  TypeAvisConseilOrientation AvisConseil = AVO_Aucun;
  TypeOrigineSaisieOrientation OrigineSaisieStockee = OSO_Aucune;
};
TS_DECRIRE_RECORD(TypeNetOrientationEleveAvant22_0_0,
                  (Ident, IdentEleve, GenreOrientation, Ordre, IdentOrientation, IdentSpecialite,
                   IdentEtablissement, IdentOption, Commentaire, IdentZone, AvisConseil,
                   OrigineSaisieStockee))

// The pupil required, the orientation, speciality, establishment, option and
// zone optional.
void ReferencesOrientationEleve(std::vector<TReferenceStockee>& ARefs);

class TNetOrientationEleve : public TNetXiScoType<TypeOrientationEleve, TypeNetOrientationEleve> {
 public:
  TS_CLASSE(TNetOrientationEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The three forms of this table share one list of references, which is possible because the
  // pupil and the five optional Idents are present in all three layouts.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesOrientationEleve(r);
  }
};

// No reading hook here: the form supplies no value for the field its layout lacks, so
// AcceptationDesParents is left as it stands in the memory record. The form below 22 does the same
// for its two missing fields.
class TNetOrientationEleveScoAvant23_0_0
    : public TNetXiScoTypeAncien<TypeOrientationEleve, TypeNetOrientationEleveScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetOrientationEleveScoAvant23_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesOrientationEleve(r);
  }
};

class TNetOrientationEleveQrvAvant22_0_0
    : public TNetXiScoTypeAncien<TypeOrientationEleve, TypeNetOrientationEleveAvant22_0_0> {
 public:
  TS_CLASSE(TNetOrientationEleveQrvAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesOrientationEleve(r);
  }
};

// --- PASSAGEINFIRMERIE.

struct TypeNetPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t IdentAccompagnateur = 0;
  UString Commentaire;
  bool HorsCours = false;
  // Written 0: a visit's symptoms and acts live in their relation tables.
  uint32_t IdentSymptomeMedical = 0;
  // Kept in the layout although it is written 0, like the symptom before it: dropping either would
  // shift the fields that follow. In files below 22 the two fields do hold a value.
  uint32_t IdentActeMedical = 0;
  bool CommentaireConfidentiel = false;
  bool PublicationWeb = false;
  // An Ident in the table of kinds, as the next field is in the table of outcomes. Older layouts
  // hold a small fixed number instead, so the values cannot be copied across: a 2 there means a
  // prolonged visit, here it is the record whose Ident is 2.
  uint32_t IdentTypeInterventionInfirmerie = 0;
  uint32_t IdentIssueInterventionInfirmerie = 0;
  bool Confidentiel = false;
};
TS_DECRIRE_RECORD(TypeNetPassageInfirmerie,
                  (Ident, IdentEleve, HeureDepart, HeureRetour, IdentAccompagnateur, Commentaire,
                   HorsCours, IdentSymptomeMedical, IdentActeMedical, CommentaireConfidentiel,
                   PublicationWeb, IdentTypeInterventionInfirmerie,
                   IdentIssueInterventionInfirmerie, Confidentiel))

struct TypeNetPassageInfirmerieQRVAvant22_0_0 {
  // Layout of files below 22. IdentSymptomeMedical and IdentActeMedical carry real data here and
  // become relations after reading.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t IdentAccompagnateur = 0;
  UString Commentaire;
  bool HorsCours = false;
  uint32_t IdentSymptomeMedical = 0;
  uint32_t IdentActeMedical = 0;
  // A number of TypeTypeInterventionInfirmerieStocke, as the next field is one of
  // TypeIssueInterventionInfirmerieStockee. They are stored on four bytes, though the enumerations
  // take one; TConvertisseurInterventionInfirmerieNebrixAvant24 keeps the low byte.
  uint32_t TypeIntervention = 0;
  uint32_t IssueIntervention = 0;
};
TS_DECRIRE_RECORD(TypeNetPassageInfirmerieQRVAvant22_0_0,
                  (Ident, IdentEleve, HeureDepart, HeureRetour, IdentAccompagnateur, Commentaire,
                   HorsCours, IdentSymptomeMedical, IdentActeMedical, TypeIntervention,
                   IssueIntervention))

// The record below 22 followed by the confidential flag of the comment (the
// memory CommentaireConfidentiel) and the web publication flag.
struct TypeNetPassageInfirmerieQRVAvant24_0_0 {
  // The current layout is not this one with fields added: here the two flags follow the kind and
  // outcome, while there they precede them. A visit of this version must therefore be read with
  // this record.
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t IdentAccompagnateur = 0;
  UString Commentaire;
  bool HorsCours = false;
  uint32_t IdentSymptomeMedical = 0;
  uint32_t IdentActeMedical = 0;
  uint32_t TypeIntervention = 0;
  uint32_t IssueIntervention = 0;
  bool CommentaireConfidentiel = false;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeNetPassageInfirmerieQRVAvant24_0_0,
                  (Ident, IdentEleve, HeureDepart, HeureRetour, IdentAccompagnateur, Commentaire,
                   HorsCours, IdentSymptomeMedical, IdentActeMedical, TypeIntervention,
                   IssueIntervention, CommentaireConfidentiel, PublicationWeb))

// The pupil required, the companion optional; with AIntervention the kind
// and outcome of the current record, optional.
void ReferencesPassageInfirmerie(std::vector<TReferenceStockee>& ARefs, bool AIntervention);

class TNetPassageInfirmerie
    : public TNetXiScoType<TypePassageInfirmerie, TypeNetPassageInfirmerie> {
 public:
  TS_CLASSE(TNetPassageInfirmerie, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // True, because the current record holds the kind and outcome as Idents, which must be declared
  // as references. TNetPassageInfirmerieAncien passes false for the older layouts.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesPassageInfirmerie(r, true);
  }
};

// Common base of the two older visit forms, which differ by their record. It settles the
// references once for both and leaves the reading hook to each form.
template <class TNet>
class TNetPassageInfirmerieAncien : public TNetXiScoTypeAncien<TypePassageInfirmerie, TNet> {
 public:
  using TNetXiScoTypeAncien<TypePassageInfirmerie, TNet>::TNetXiScoTypeAncien;

 protected:
  // False, since the older records have no Ident of a kind or outcome. Their TypeIntervention and
  // IssueIntervention are plain numbers, and treating them as references would look up unrelated
  // records.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesPassageInfirmerie(r, false);
  }
};

// The kinds and outcomes that visits of files below 24 hold as numbers (the
// records of the kinds and outcomes tables hold the plain names).
enum TypeTypeInterventionInfirmerieStocke : uint8_t {
  // Values as stored in the files: the order must not change. Zero means no kind, and the visit is
  // then given none.
  TII_Aucun,
  TII_Breve,
  TII_Prolongee,
  TII_Temporaire
};
enum TypeIssueInterventionInfirmerieStockee : uint8_t {
  // The outcomes have their own numbering. A 1 is a hospital admission here but a brief visit in
  // the list of kinds, so the two numbers must not be exchanged.
  III_Aucun,
  III_Hospitalisation,
  III_RetourClasse,
  III_RetourDomicile
};
// What the converter keeps for one visit until the table has been read. Both parts start at none,
// and each is converted on its own: a visit may have a kind without an outcome.
struct TypeInterventionPassageInfirmerie {
  TypeTypeInterventionInfirmerieStocke TypeIntervention = TII_Aucun;
  TypeIssueInterventionInfirmerieStockee IssueIntervention = III_Aucun;
};

// The medical act and symptom of a visit of a file below 22, linked to the
// visit once it is created. A number naming no act or symptom is reported;
// a refused link is traced and skipped.
class TActionPLACreationRelationsPassageInfirmerie : public TActionPostLectureArticleSco {
 public:
  using TActionPostLectureArticleSco::TActionPostLectureArticleSco;
  // Part of the cycle Init, SetInfos, Executer. SetInfos is what makes the action active, so an
  // article for which it is not called has no links to create.
  void Init() override;
  // The stored numbers of the article being read; activates the action.
  void SetInfos(uint32_t AIdentActeMedical, uint32_t AIdentSymptomeMedical);
  // Runs after the visit has been created, since a link needs both of its ends. It uses the two
  // numbers left by SetInfos, which must therefore belong to this same article. A link that is
  // refused does not stop the reading.
  void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

 private:
  // Numbers of the current article only, replaced by the next SetInfos; nothing accumulates here,
  // unlike in the converter below.
  uint32_t FIdentActeMedical = 0;
  uint32_t FIdentSymptomeMedical = 0;
};

// The kinds and outcomes of the visits of a file below 24, collected by
// visit Ident while the table is read, then given to the visits (as the
// predefined kind or outcome, or none) through the visits service. A
// refused change is traced and the next visit treated.
class TConvertisseurInterventionInfirmerieNebrixAvant24 : public TObjetInterfacable,
                                                          public virtual IConvertisseurPostLecture {
 public:
  // Works in two stages: Noter is called for the visits while their table is read, then Convertir
  // runs once the reading is over. The delay matters because the kinds and outcomes are records of
  // other tables, which must be there before a visit can point to them.
  TS_CLASSE(TConvertisseurInterventionInfirmerieNebrixAvant24, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  explicit TConvertisseurInterventionInfirmerieNebrixAvant24(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  // The low bytes of the stored numbers.
  void Noter(uint32_t AIdent, uint32_t ATypeIntervention, uint32_t AIssueIntervention);
  // Goes through the collected visits in ascending order of Ident, the order of the map. A refused
  // visit stays without the change, and the following ones are still treated, so one bad record
  // does not cost the others their kind and outcome.
  void Convertir(IPtr<IErreur>& AErreur) override;
  // Gives a reference to the converter's own map, not a copy: it is valid only while the converter
  // lives, and later calls to Noter show through it.
  const std::map<uint32_t, TypeInterventionPassageInfirmerie>& Interventions() const {
    return FInterventions;
  }

 private:
  // A plain pointer that does not keep the base alive: the base must outlive the converter, up to
  // the end of Convertir.
  TBaseXiSco* FBase;
  // One entry per visit, with the visit's Ident as key. A stored 258 is kept as 2, its low byte,
  // hence TII_Prolongee; 256 becomes 0, none. A low byte of 4 or more fits the type but has no
  // name in the lists, and so matches no predefined record.
  std::map<uint32_t, TypeInterventionPassageInfirmerie> FInterventions;
};

// The text mentions only the outcome and differs from the class name, although the converter
// treats the kind as well. Code that needs it should use this constant, not rebuild the text from
// the class name.
inline constexpr const char16_t* KConvertisseurInterventionInfirmerie =
    u"IssueInterventionInfirmerieNebrixAvant24";

// Hands the kind and outcome to the converter and, below 22, the act and
// symptom to the post-read action.
class TNetPassageInfirmerieQRVAvant22_0_0
    : public TNetPassageInfirmerieAncien<TypeNetPassageInfirmerieQRVAvant22_0_0> {
 public:
  TS_CLASSE(TNetPassageInfirmerieQRVAvant22_0_0, TNetXiSco)
  using TNetPassageInfirmerieAncien::TNetPassageInfirmerieAncien;
  // To be called before the visits are read, so that the hook can pass each act and symptom to the
  // action. The form only keeps the pointer: the action must live as long as the reading lasts.
  void SetActionRelations(TActionPLACreationRelationsPassageInfirmerie* AAction) {
    FAction = AAction;
  }

 protected:
  // Splits what the memory record cannot take directly: the kind and outcome go to the converter
  // under the visit's Ident, the act and symptom to the action. Take care with the arguments: the
  // record stores the symptom first, while SetInfos expects the act first, and as both are
  // uint32_t an exchange compiles without notice.
  void ApresConversionDepuisNet(const TypeNetPassageInfirmerieQRVAvant22_0_0& s,
                                TypePassageInfirmerie& m, IPtr<IErreur>&, int32_t AMode) override;

 private:
  // Null until SetActionRelations is called, and not deleted by this class.
  TActionPLACreationRelationsPassageInfirmerie* FAction = nullptr;
};

// Files from 22 to below 24. The kind and outcome still go through the converter, but there is no
// action here: the record has symptom and act fields, yet only visits of files below 22 have links
// created from them.
class TNetPassageInfirmerieQRVAvant24_0_0
    : public TNetPassageInfirmerieAncien<TypeNetPassageInfirmerieQRVAvant24_0_0> {
 public:
  TS_CLASSE(TNetPassageInfirmerieQRVAvant24_0_0, TNetXiSco)
  using TNetPassageInfirmerieAncien::TNetPassageInfirmerieAncien;

 protected:
  void ApresConversionDepuisNet(const TypeNetPassageInfirmerieQRVAvant24_0_0& s,
                                TypePassageInfirmerie& m, IPtr<IErreur>&, int32_t AMode) override;
};

// --- The predefined records.

struct TMotifAbsencePredefini {
  // Filled by position, and the label comes before the code, the reverse of
  // TypeNetMotifAbsenceEleve. Both are const char16_t*, so swapping them in an entry raises no
  // error and shows only as exchanged texts.
  TypeOrigineCreationMotifAbsenceEleve Origine;
  const char16_t* Libelle;
  const char16_t* Code;
  TColor Couleur;
  // Four flags in a row, also given by position. Their order skips Dispense, which the stored
  // record has but this one lacks, so a predefined motive says nothing about it.
  bool Sante, Recevable, HorsEtablissement, ADispositionParents;
};
// The size is part of the declaration: adding a motive means changing the 19 here along with the
// definition, and loops can take their bound from the array.
extern const TMotifAbsencePredefini KMotifsAbsencePredefinis[19];
struct TMotifRetardPredefini {
  // The lateness counterpart, with only one flag. As for absences, the label precedes the code and
  // the entries are positional.
  TypeOrigineCreationMotifRetard Origine;
  const char16_t* Libelle;
  const char16_t* Code;
  TColor Couleur;
  bool ADispositionParents;
};
// Fourteen entries, with the size declared here for the same reason as above.
extern const TMotifRetardPredefini KMotifsRetardPredefinis[14];

// --- The declarations.

const TDeclarationTableStockee& DeclarationMotifAbsenceEleve();
// Each declaration is returned by const reference, so the object must outlive the call; callers
// read it and do not own it. There is one such function for each of the fourteen tables of this
// unit.
const TDeclarationTableStockee& DeclarationMotifDeSortie();
const TDeclarationTableStockee& DeclarationMotifRetard();
const TDeclarationTableStockee& DeclarationMutuelle();
const TDeclarationTableStockee& DeclarationNaturePunition();
const TDeclarationTableStockee& DeclarationNatureSanction();
const TDeclarationTableStockee& DeclarationObjetDossier();
const TDeclarationTableStockee& DeclarationObservation();
const TDeclarationTableStockee& DeclarationObservationIndividuEleve();
const TDeclarationTableStockee& DeclarationOffreDeStage();
const TDeclarationTableStockee& DeclarationOption();
const TDeclarationTableStockee& DeclarationOrientation();
const TDeclarationTableStockee& DeclarationOrientationEleve();
// A new table needs both its own function here and an entry in
// AjouterDeclarationsMotifsOrientations, which is what puts the declarations of this unit into the
// common list.
const TDeclarationTableStockee& DeclarationPassageInfirmerie();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsMotifsOrientations(TListeDeclarationsTables& AListe);

}  // namespace tessaron
