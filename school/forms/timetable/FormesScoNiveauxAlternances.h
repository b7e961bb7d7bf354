// The stored forms of the meta-subjects, modalities, motives of resource
// absences, post natures, levels, resource absences and modifications,
// alternations, cancellations, teachers' rights profiles, calendars and the
// obsolete grid sequences; their initial-record creators and the services
// those creators call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/people/I_ConversionDroitProfDeKIV.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"

namespace tessaron {

// Forward declarations are enough for the prototypes below, which only name these types inside
// IPtr. Code that calls a service has to include the header of its interface.
struct IServiceAlternance;
struct IServiceModalite;
struct IServiceModaliteAffectation;
struct IServiceModaliteService;
struct IServiceNatureSupport;
struct IServiceMotifAbsenceRessource;
struct IServiceCreationMetaMatiere;
struct IServiceCreationNiveau;
struct IServiceCreationAutorisationProfesseur;
struct IServiceAutorisationProfesseur;

// The base's service of that interface (nil without a list of proxies);
// raise "Service non recensé" when the list lacks it.
IPtr<IServiceAlternance> GetServiceAlternance(const TBaseXi* ABase);
IPtr<IServiceModalite> GetServiceModalite(const TBaseXi* ABase);
IPtr<IServiceModaliteAffectation> GetServiceModaliteAffectation(const TBaseXi* ABase);
IPtr<IServiceModaliteService> GetServiceModaliteService(const TBaseXi* ABase);
IPtr<IServiceNatureSupport> GetServiceNatureSupport(const TBaseXi* ABase);
IPtr<IServiceMotifAbsenceRessource> GetServiceMotifAbsenceRessource(const TBaseXi* ABase);

// --- Stored records (field order and widths as in the file).

struct TypeNetMetaMatiere {
  // Identity of the record in the file. It is not the article number used in memory, and
  // references between stored tables are written with such identities.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  UString LibelleLong;
  TColor CouleurMeta = 0;
  // Turned into NumeroPilierDeCompetence on reading through the reference that TNetMetaMatiere
  // declares.
  uint32_t IdentPilierDeCompetence = 0;
};
// The macro repeats the fields in the order of the struct; both lists must change together. A
// change of layout also needs a copy of the old struct, so that existing files can still be read.
TS_DECRIRE_RECORD(TypeNetMetaMatiere, (Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta,
                                       IdentPilierDeCompetence))

struct TypeNetModalite {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  // Reference to a record of MODALITEGEP, translated through the declaration in TNetModalite.
  uint32_t IdentModaliteGEP = 0;
  UString Code;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetModalite, (Ident, OrigineCreation, IdentModaliteGEP, Code, Libelle))

// The shape of the assignment modalities, service modalities and post
// natures.
struct TypeNetReferencePoste {
  // With one struct for three tables, a field added here would change the layout of all three.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetReferencePoste, (Ident, OrigineCreation, Libelle))

struct TypeNetModaliteGEP {
  // Has no origin field, in line with a table that has no predefined records.
  uint32_t Ident = 0;
  UString Code;
  bool Traite = false;
  bool CoEns = false;
};
TS_DECRIRE_RECORD(TypeNetModaliteGEP, (Ident, Code, Traite, CoEns))

struct TypeNetModificationRessource {
  uint32_t Ident = 0;
  // Chooses the table in which IdentRessource is looked up, so the two fields make sense only
  // together. Values above PartitionEx are refused in both directions.
  uint8_t GenreRessourceEx = 0;
  // 0 is written when the kind is out of range.
  uint32_t IdentRessource = 0;
  uint8_t GenreModification = 0;
  TypeDatesModificationParSemaine DatesModification{};
};
TS_DECRIRE_RECORD(TypeNetModificationRessource,
                  (Ident, GenreRessourceEx, IdentRessource, GenreModification, DatesModification))

struct TypeNetMotifAbsenceRessource {
  uint32_t Ident = 0;
  // One byte that holds the predefined origin by which the creator finds the motive again after a
  // reload.
  uint8_t OrigineCreation = 0;
  TColor CouleurMotif = 0;
  // One status per resource kind, Professeur to Salle.
  std::array<uint8_t, 5> StatutMotif{};
  UString Libelle;
  uint8_t StatutDEP = 0;
};
TS_DECRIRE_RECORD(TypeNetMotifAbsenceRessource,
                  (Ident, OrigineCreation, CouleurMotif, StatutMotif, Libelle, StatutDEP))

struct TypeNetNiveau {
  uint32_t Ident = 0;
  // One byte in the current numbering. The layouts below 24.0.5 use this same field with the older
  // numbering, which is why they need a conversion.
  uint8_t OrigineCreation = 0;
  UString Libelle;
  UString TexteInformatif;
  bool PublierTexteInformatif = false;
  TypeOptionsDemandesFamille OptionsDemandeFamille;
  TypeOptionsDecisionsOrientation OptionsDecisionOrientation;
  // A type of its own here, where the layout before 22 has one int32_t; the option types above
  // changed at the same time.
  TypeNombreDemandesFamille NombreMaxDemandeFamille;
};
TS_DECRIRE_RECORD(TypeNetNiveau,
                  (Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
                   OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille))

// Below 24.0.5: the same fields, the origin in the older numbering.
using TypeNetNiveauNebrixAvant24_0_5 = TypeNetNiveau;

struct TypeNetNiveauNebrixAvant22_0_0 {
  // Differs from the current record in its last three fields: the two option types are older ones
  // and the maximum is a plain integer. The first five fields are the same.
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
  UString TexteInformatif;
  bool PublierTexteInformatif = false;
  TypeOptionsDemandeFamille OptionsDemandeFamille;
  TypeOptionsDecisionOrientation OptionsDecisionOrientation;
  int32_t NombreMaxDemandeFamille = 0;
};
TS_DECRIRE_RECORD(TypeNetNiveauNebrixAvant22_0_0,
                  (Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
                   OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille))

struct TypeNetNiveauNebrixAvant21_0_0 {
  // The shortest layout: no family requests and no orientation decisions. Those fields of the
  // level are not supplied by such a file.
  uint32_t Ident = 0;
  UString Libelle;
  // Stands after the label and takes four bytes, while later layouts have one byte before the
  // label. The order here must stay as it is, or the reading would take label bytes for an origin.
  uint32_t OrigineCreation = 0;
  UString TexteInformatif;
  bool PublierTexteInformatif = false;
};
TS_DECRIRE_RECORD(TypeNetNiveauNebrixAvant21_0_0,
                  (Ident, Libelle, OrigineCreation, TexteInformatif, PublierTexteInformatif))

struct TypeNetAbsenceRessource {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentMotif = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  UString MemoAbsence;
};
TS_DECRIRE_RECORD(TypeNetAbsenceRessource, (Ident, PlaceDebut, PlaceFin, IdentMotif, GenreRessource,
                                            IdentRessource, MemoAbsence))

struct TypeNetAHE {
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  uint8_t Genre = 0;
  bool DepuisGEP = false;
};
TS_DECRIRE_RECORD(TypeNetAHE, (Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP))

struct TypeNetAlignementMatierePrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentAlignementPrevisionnel = 0;
};
TS_DECRIRE_RECORD(TypeNetAlignementMatierePrevisionnel,
                  (Ident, IdentMatiere, IdentAlignementPrevisionnel))

struct TypeNetAlignementPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  TColor Couleur = 0;
};
TS_DECRIRE_RECORD(TypeNetAlignementPrevisionnel, (Ident, IdentMatiere, Couleur))

struct TypeNetAlternance {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Code;
  uint32_t Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
TS_DECRIRE_RECORD(TypeNetAlternance,
                  (Ident, OrigineCreation, Code, Numerateur, ChoixFrequence, DomaineAlternance))

struct TypeNetAnnulationCours {
  // The cause of the cancellation is held by two fields, a kind and an identity, and not by a
  // reference of its own for each possible cause.
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint8_t GenreCauseAnnulation = 0;
  uint32_t IdentCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};
TS_DECRIRE_RECORD(TypeNetAnnulationCours, (Ident, IdentCours, GenreCauseAnnulation,
                                           IdentCauseAnnulation, DomaineAnnulation))
// From 23 to before 24: the causes had an eleventh value (10), read as 9.
using TypeNetAnnulationCours23 = TypeNetAnnulationCours;

struct TypeNetAutorisationProfesseur {
  uint32_t Ident = 0;
  // Four bytes wide, unlike the one-byte origins of the other current records, so the reading has
  // to check its range through OrigineAutorisationProfesseur.
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanex AutTulvanex;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  // Rights kept as a list of bytes whose meaning depends on the version that wrote them. The older
  // forms pass them through a converter with that version.
  std::vector<uint8_t> AutKiv;
  // Exists from this layout on. The five older forms have no such field and set it to true in
  // memory.
  bool AutKivActif = false;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseur,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, AutKivActif, DeconnexionAuto, DelaiDeconnexion))

struct TypeNetAutorisationProfesseurSCOAvant24_0_0 {
  // Differs from the current layout by its older rights types, each with a Convert method, and by
  // the lack of AutKivActif.
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanexAvant24 AutTulvanex;
  TypeAutorisationModeEnseignantAvant24 AutModeEnseignant;
  TypeAutorisationModeEnseignantAvant24 AutInternet;
  std::vector<uint8_t> AutKiv;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseurSCOAvant24_0_0,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, DeconnexionAuto, DelaiDeconnexion))

// The published web tabs of the older layouts, never read: 79 values in 10
// bytes, 72 in 9 below 21.
using TypeGenresOngletInternetAvant23_0_0 = std::array<uint8_t, 10>;
using TypeGenresOngletInternetAvant21 = std::array<uint8_t, 9>;

// Before 23, and before 22.0.1.1 (the same layout).
struct TypeNetAutorisationProfesseurSCOAvant23_0_0 {
  // Same fields as the layout before 24, with older types for the two teacher-mode rights and the
  // published tabs at the end.
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanexAvant24 AutTulvanex;
  TypeAutorisationModeEnseignantAvant23 AutModeEnseignant;
  TypeAutorisationModeEnseignantAvant23 AutInternet;
  std::vector<uint8_t> AutKiv;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  // Kept so that the record has its full length in the file. With one bit per value, 79 values
  // need 10 bytes, as 9 bytes hold 72.
  TypeGenresOngletInternetAvant23_0_0 OngletsPublies{};
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseurSCOAvant23_0_0,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))
using TypeNetAutorisationProfesseurSCOAvant22_0_1_1 = TypeNetAutorisationProfesseurSCOAvant23_0_0;

// Set apart from the layout before 23 by the types of AutModeEnseignant and AutInternet alone.
struct TypeNetAutorisationProfesseurSCOAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanexAvant24 AutTulvanex;
  TypeAutorisationModeEnseignantAvant22 AutModeEnseignant;
  TypeAutorisationModeEnseignantAvant22 AutInternet;
  std::vector<uint8_t> AutKiv;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  TypeGenresOngletInternetAvant23_0_0 OngletsPublies{};
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseurSCOAvant22_0_0,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))

struct TypeNetAutorisationProfesseurAvant21_0_0 {
  // Set apart from the layout before 22 by its teacher-mode types and by a shorter tab field.
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Libelle;
  TypeAutorisationTulvanexAvant24 AutTulvanex;
  TypeNetAutorisationModeEnseignantAvant21 AutModeEnseignant;
  TypeNetAutorisationModeEnseignantAvant21 AutInternet;
  std::vector<uint8_t> AutKiv;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  // One byte shorter than in the later layouts: 72 values fill exactly 9 bytes. Using the ten-byte
  // type here would read one byte too many.
  TypeGenresOngletInternetAvant21 OngletsPublies{};
};
TS_DECRIRE_RECORD(TypeNetAutorisationProfesseurAvant21_0_0,
                  (Ident, OrigineCreation, Libelle, AutTulvanex, AutModeEnseignant, AutInternet,
                   AutKiv, DeconnexionAuto, DelaiDeconnexion, OngletsPublies))

struct TypeNetCalendrier {
  uint32_t Ident = 0;
  UString Libelle;
  uint8_t ModeleCalendrier = 0;
  uint32_t Rang = 0;
};
TS_DECRIRE_RECORD(TypeNetCalendrier, (Ident, Libelle, ModeleCalendrier, Rang))

struct TypeNetSequenceGrille {
  uint32_t Ident = 0;
  UString Nom;
  std::array<bool, 2> AffichageSequence{};
};
TS_DECRIRE_RECORD(TypeNetSequenceGrille, (Ident, Nom, AffichageSequence))

// --- Helpers of the conversions (shared with the tests).

// The origin of a level read from a layout below 24.0.5: 1 to 8 kept, 9 (not
// designated) becomes OCN_Util_NonDesigne, any other OCN_Utilisateur.
TypeOrigineCreationNiveau OrigineNiveauAncien(uint32_t AOrigine);
// The number that IConversionDroitProfDeKIV takes for the version a.b.c.d:
// one byte per number, the first the highest.
constexpr uint32_t VersionDroitsKIV(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return (uint32_t{a} << 24) | (uint32_t{b} << 16) | (uint32_t{c} << 8) | d;
}

// --- Forms that the tests reach.

class TNetMetaMatiere : public TNetXiScoType<TypeMetaMatiere, TypeNetMetaMatiere> {
 public:
  TS_CLASSE(TNetMetaMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Inherited by TNetMetaMatiereAvant2400, so older files have their pillar translated in the same
  // way.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Below 24: the not-designated meta-subject is recognised by its label.
class TNetMetaMatiereAvant2400 : public TNetMetaMatiere {
 public:
  TS_CLASSE(TNetMetaMatiereAvant2400, TNetMetaMatiere)
  using TNetMetaMatiere::TNetMetaMatiere;

 protected:
  // Called after the generic conversion and changes nothing but the label and the origin, and just
  // for the record with the not-designated wording.
  void ApresConversionDepuisNet(const TypeNetMetaMatiere& s, TypeMetaMatiere& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
};

// The hooks carry the statuses across, because memory holds them as enumeration values in an array
// indexed by resource kind and the file holds plain bytes.
class TNetMotifAbsenceRessource
    : public TNetXiScoType<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessource> {
 public:
  TS_CLASSE(TNetMotifAbsenceRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // A stored status above AbsEleve becomes SMAucun with an error; the motive itself is still read.
  void ApresConversionDepuisNet(const TypeNetMotifAbsenceRessource& s, TypeMotifAbsenceRessource& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeMotifAbsenceRessource& m, TypeNetMotifAbsenceRessource& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

// Declares no reference: the table of the resource varies from record to record, so the hooks
// translate it in both directions.
class TNetModificationRessource
    : public TNetXiScoType<TypeModificationRessource, TypeNetModificationRessource> {
 public:
  TS_CLASSE(TNetModificationRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetModificationRessource& s, TypeModificationRessource& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeModificationRessource& m, TypeNetModificationRessource& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

// Needs no hook, since this layout already uses the current origin numbering. This is also the
// form that the table's declaration names as current, next to the three older ones.
class TNetNiveau : public TNetXiScoType<TypeNiveau, TypeNetNiveau> {
 public:
  TS_CLASSE(TNetNiveau, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// The older level layouts convert their origin before the generic copy.
template <class TNet>
class TNetNiveauAncien : public TFormeStockeeAncienne<TypeNiveau, TNet, TNetXiSco> {
 public:
  using TFormeStockeeAncienne<TypeNiveau, TNet, TNetXiSco>::TFormeStockeeAncienne;
  // Overrides the whole conversion rather than the hook that follows it, because the old origin
  // has to be hidden before the generic copy runs.
  void ConvertirDepuisNet(const TNet& s, TypeNiveau& m, IPtr<IErreur>& e, int32_t AMode) override {
    // s is constant, so the origin is cleared in a copy.
    TNet LCopie = s;
    // Brings the one-byte and four-byte origins to a single form by keeping the low byte:
    // 0x00000109 would count as 9.
    const uint32_t LAncienne = static_cast<uint32_t>(s.OrigineCreation) & 0xFF;
    // With 0 in its place, the generic conversion cannot take an old number for a current one. A
    // stored 9 would otherwise be read as the level that has 9 today.
    LCopie.OrigineCreation = 0;
    TFormeStockeeAncienne<TypeNiveau, TNet, TNetXiSco>::ConvertirDepuisNet(LCopie, m, e, AMode);
    // Has to follow the generic conversion, which works on the cleared origin and would overwrite
    // a value set earlier. A stored 9 ends as OCN_Util_NonDesigne.
    m.OrigineCreation = OrigineNiveauAncien(LAncienne);
  }
};
// Its record is the same type as the current one; the class is there for the origin numbering
// alone.
class TNetNiveauNebrixAvant24_0_5 : public TNetNiveauAncien<TypeNetNiveauNebrixAvant24_0_5> {
 public:
  TS_CLASSE(TNetNiveauNebrixAvant24_0_5, TNetXiSco)
  using TNetNiveauAncien::TNetNiveauAncien;
};
// Adds to the change of numbering the older types of the options and of the maximum.
class TNetNiveauNebrixAvant22_0_0 : public TNetNiveauAncien<TypeNetNiveauNebrixAvant22_0_0> {
 public:
  TS_CLASSE(TNetNiveauNebrixAvant22_0_0, TNetXiSco)
  using TNetNiveauAncien::TNetNiveauAncien;
};
// Here the origin is the four-byte field, which the template reduces to its low byte.
class TNetNiveauNebrixAvant21_0_0 : public TNetNiveauAncien<TypeNetNiveauNebrixAvant21_0_0> {
 public:
  TS_CLASSE(TNetNiveauNebrixAvant21_0_0, TNetXiSco)
  using TNetNiveauAncien::TNetNiveauAncien;
};

class TNetAbsenceRessource : public TNetXiScoType<TypeAbsenceRessource, TypeNetAbsenceRessource> {
 public:
  TS_CLASSE(TNetAbsenceRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetAbsenceRessource& s, TypeAbsenceRessource& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeAbsenceRessource& m, TypeNetAbsenceRessource& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

class TNetAnnulationCours : public TNetXiScoType<TypeAnnulationCours, TypeNetAnnulationCours> {
 public:
  TS_CLASSE(TNetAnnulationCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Works on the record after the generic conversion; the variant for files of version 23 steps in
  // earlier, at the conversion itself.
  void ApresConversionDepuisNet(const TypeNetAnnulationCours& s, TypeAnnulationCours& m,
                                IPtr<IErreur>& e, int32_t AMode) override;
  void ApresConversionVersNet(const TypeAnnulationCours& m, TypeNetAnnulationCours& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

// From 23 to before 24: cause 10 (an ignored overlap) reads as 9.
class TNetAnnulationCours23 : public TNetAnnulationCours {
 public:
  TS_CLASSE(TNetAnnulationCours23, TNetAnnulationCours)
  using TNetAnnulationCours::TNetAnnulationCours;
  // TypeNetAnnulationCours23 is an alias of the current record, so the signature is that of the
  // inherited method and this version replaces it for the whole conversion.
  void ConvertirDepuisNet(const TypeNetAnnulationCours23& s, TypeAnnulationCours& m,
                          IPtr<IErreur>& e, int32_t AMode) override;
  void ConvertirVersNet(const TypeAnnulationCours&, TypeNetAnnulationCours23&, IPtr<IErreur>&,
                        uint32_t, int32_t) override;
};

class TNetAutorisationProfesseur
    : public TNetXiScoType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur> {
 public:
  TS_CLASSE(TNetAutorisationProfesseur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The current layout has a pair of hooks, one for each direction; the older ones have just the
  // reading.
  void ApresConversionDepuisNet(const TypeNetAutorisationProfesseur& s,
                                TypeAutorisationProfesseur& m, IPtr<IErreur>& e,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeAutorisationProfesseur& m, TypeNetAutorisationProfesseur& s,
                              IPtr<IErreur>& e, uint32_t ANumero, int32_t AMode) override;
};

// The stored origin of a profile (a Cardinal) as the memory enumeration;
// out of range: OCAPr_Utilisateur and a read error.
TypeOrigineCreationAutorisationProfesseur OrigineAutorisationProfesseur(TNetXi& AForme,
                                                                        uint32_t AOrigine,
                                                                        IPtr<IErreur>& AErreur);

// An older rights layout: its rights records converted to the current ones,
// the timetable-product rights converted from AVersionDroits (unchanged
// without converter), AutKivActif set, the web tabs ignored.
template <class TNet, uint32_t AVersionDroits>
class TNetAutorisationProfesseurAncienne
    : public TFormeStockeeAncienne<TypeAutorisationProfesseur, TNet, TNetXiSco> {
 public:
  using TFormeStockeeAncienne<TypeAutorisationProfesseur, TNet, TNetXiSco>::TFormeStockeeAncienne;

 protected:
  // Completes what the generic conversion left in m. It is shared by five layouts, so each of
  // their records must have the fields named here and a Convert method on its three rights
  // records.
  void ApresConversionDepuisNet(const TNet& s, TypeAutorisationProfesseur& m, IPtr<IErreur>& e,
                                int32_t) override {
    // Goes through the range check because the file holds four free bytes; an unknown value
    // becomes a user's profile and is reported in e.
    m.OrigineCreation = OrigineAutorisationProfesseur(*this, s.OrigineCreation, e);
    // Convert gives the current form of the rights, so the rest of the program does not see the
    // older types.
    m.AutTulvanex = s.AutTulvanex.Convert();
    m.AutModeEnseignant = s.AutModeEnseignant.Convert();
    m.AutInternet = s.AutInternet.Convert();
    // The older records have no such field. Setting it keeps the rights converted below in force,
    // as they were before the switch existed.
    m.AutKivActif = true;
    const IPtr<IConversionDroitProfDeKIV> LConversion = GetConversionDroitProfDeKIV();
    // AVersionDroits tells the converter how to read the bytes. Without a converter they are
    // copied as they are, so the rights are not lost.
    m.AutKiv = LConversion ? LConversion->ConvertirDroits(AVersionDroits, s.AutKiv) : s.AutKiv;
  }
};
// Pairs the layout before 24 with rights version 24.0.0.0. The version of the record and that of
// its rights bytes are separate choices, as the next forms show.
class TNetAutorisationProfesseurSCOAvant24_0_0
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurSCOAvant24_0_0,
                                                VersionDroitsKIV(24, 0, 0, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurSCOAvant24_0_0, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};
// Keeps the rights version of the form above although its record is older: only the teacher-mode
// types and the tabs differ.
class TNetAutorisationProfesseurSCOAvant23_0_0
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurSCOAvant23_0_0,
                                                VersionDroitsKIV(24, 0, 0, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurSCOAvant23_0_0, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};
class TNetAutorisationProfesseurSCOAvant22_0_1_1
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurSCOAvant22_0_1_1,
                                                VersionDroitsKIV(22, 0, 1, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurSCOAvant22_0_1_1, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};
// Has both its own record and its own rights version, 22.0.0.0.
class TNetAutorisationProfesseurSCOAvant22_0_0
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurSCOAvant22_0_0,
                                                VersionDroitsKIV(22, 0, 0, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurSCOAvant22_0_0, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};
class TNetAutorisationProfesseurAvant21_0_0
    : public TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurAvant21_0_0,
                                                VersionDroitsKIV(22, 0, 0, 0)> {
 public:
  TS_CLASSE(TNetAutorisationProfesseurAvant21_0_0, TNetXiSco)
  using TNetAutorisationProfesseurAncienne::TNetAutorisationProfesseurAncienne;
};

// The grid sequences of the school-life product's files below 23, turned
// into sequence times numbered in reading order; no article of its own.
class TNetSequenceGrilleAvant23
    : public TNetXiScoTypeAncien<TypeNetSequenceGrille, TypeNetSequenceGrille> {
 public:
  TS_CLASSE(TNetSequenceGrilleAvant23, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Number of the sequence times made so far by this form, for callers that want to check the
  // reading.
  uint32_t Compteur() const { return FCompteur; }

 protected:
  // The second parameter has no name because no article is filled in; the result goes to the
  // sequence times.
  void ApresConversionDepuisNet(const TypeNetSequenceGrille& s, TypeNetSequenceGrille&,
                                IPtr<IErreur>&, int32_t) override;

 private:
  // Belongs to the form and starts at 0, so one form object must read all the sequences for the
  // numbering to run on without a break.
  uint32_t FCompteur = 0;
};

// --- Initial-record creators.

// The predefined motives of resource absences.
class TMotifsAbsenceParDefaut {
 public:
  // The label of a predefined origin; the empty text for any other.
  static UString GetLibelle(TypeOrigineCreationMotifAbsenceRessource AFlag);
  // The table's initial values with the origin, colour, statuses and label
  // of that predefined motive.
  static TypeMotifAbsenceRessource GetArticlePreExistant(
      TXiMotifAbsenceRessource* AXi, TypeOrigineCreationMotifAbsenceRessource AFlag);
};

// The ten predefined levels; with ARenommer, a level found by its origin
// takes the resource label back when creation is allowed.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiauxNebrix)
  TGestionnaireArticlesInitiauxNiveau(TBaseXi* ABaseXi, bool ARenommer)
      : TGestionnaireArticlesInitiauxNebrix(ABaseXi), FRenommer(ARenommer) {}
  // Also designates each level in the table, with 0 for a level that is missing, so it has an
  // effect even when nothing is created.
  void CreerArticlesInitiaux(bool ARechercheSeule) override;

 private:
  // Fixed at construction. DeclarationNiveau sets it to true just for the Italian distribution;
  // elsewhere a level found by its origin keeps the label it has.
  bool FRenommer;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationMetaMatiere();
// Like the other declaration functions of this half, returns the same object at each call; callers
// may keep its address.
const TDeclarationTableStockee& DeclarationModalite();
const TDeclarationTableStockee& DeclarationModaliteAffectation();
const TDeclarationTableStockee& DeclarationModaliteGEP();
const TDeclarationTableStockee& DeclarationModaliteService();
const TDeclarationTableStockee& DeclarationModificationRessource();
const TDeclarationTableStockee& DeclarationMotifAbsenceRessource();
const TDeclarationTableStockee& DeclarationNatureSupport();
const TDeclarationTableStockee& DeclarationNiveau();
const TDeclarationTableStockee& DeclarationAbsenceRessource();
const TDeclarationTableStockee& DeclarationAHE();
const TDeclarationTableStockee& DeclarationAlignementMatierePrevisionnel();
const TDeclarationTableStockee& DeclarationAlignementPrevisionnel();
const TDeclarationTableStockee& DeclarationAlternance();
const TDeclarationTableStockee& DeclarationAnnulationCours();
const TDeclarationTableStockee& DeclarationAutorisationProfesseur();
const TDeclarationTableStockee& DeclarationCalendrier();
// Added apart from the two halves, at the end of the list, because reading this table fills the
// sequence times.
const TDeclarationTableStockee& DeclarationSequenceGrille();

// The declarations of the two halves of the group (the grid sequences
// apart).
void AjouterDeclarationsMetaMatiereNiveau(std::vector<const TDeclarationTableStockee*>& AListe);
// AjouterDeclarationsNiveauxAlternances calls this half first, so its tables stand before those of
// the meta-subjects and levels in the list.
void AjouterDeclarationsAbsenceRessourceCalendrier(
    std::vector<const TDeclarationTableStockee*>& AListe);

// The stored tables of this group, appended to AListe.
// Meta-subjects, modalities, levels, resource absences, alternations,
// teacher rights profiles, calendars.
void AjouterDeclarationsNiveauxAlternances(TListeDeclarationsTables& AListe);

}  // namespace tessaron
