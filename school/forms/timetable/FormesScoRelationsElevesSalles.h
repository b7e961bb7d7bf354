// The stored forms of the pupil memberships, the room groups, the forecast
// services and their relations, the course violations, the precisions of
// course resources, the rooms, the sites, the sequences and the staging
// services: their stored records (in stored byte order), the form classes
// whose conversions are particular, and the declarations of the tables.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/serialisation/ChaineCourte.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/model/timetable/TableSco_Sequence.h"

namespace tessaron {

// Pairs plain stored records, laid out field by field as a file holds them, with form classes that
// turn a record into its in-memory article and back. Links between tables are Idents in the
// records and Numeros in the articles: a form's DeclarerReferences lists the pairs to translate,
// and its conversion methods handle what a fixed pair can't express. The forms for older layouts
// derive from TNetXiScoTypeAncien and declare no conversion towards the file. Some links are
// finished only once the article exists, in ApresCreationLecture.
// AjouterDeclarationsRelationsElevesSalles appends the table declarations to the list it is given.
struct IServiceSite;
class TListeProxiesServicesInvocables;

// The text of an older layout's short string, its length clamped to 255.
UString ChaineDeChaineCourte255(const TypeChaineCourte255& AChaine);

// --- Stored records.

struct TypeNetRelationRessourceEleve {
  // The two Avant22 record names are aliases of this struct, so a layout change here also changes
  // what their forms read. Give them a record of their own before altering a field.
  uint32_t Ident = 0;
  // Decides which table IdentRessource points into, so that Ident can't be translated without it.
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
// The macro lists the fields in stored order. A field that is added, removed or moved in the
// struct needs the same change here, and a new layout needs an older record kept for the files
// already written.
TS_DECRIRE_RECORD(TypeNetRelationRessourceEleve,
                  (Ident, GenreRessource, IdentRessource, IdentEleve, DateDebut, DateFin))
using TypeNetRelationRessourceEleveKIVAvant22 = TypeNetRelationRessourceEleve;
using TypeNetRelationRessourceEleveQRVAvant22 = TypeNetRelationRessourceEleve;

struct TypeNetRelationSalles {
  uint32_t Ident = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentSalle = 0;
  uint32_t PrioriteSalle = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationSalles, (Ident, IdentGroupe, IdentSalle, PrioriteSalle))

struct TypeNetRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentServicePrev = 0;
  uint32_t IdentRelationMatiereMEF = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationServicePrevisionnelMatiereMEF,
                  (Ident, IdentServicePrev, IdentRelationMatiereMEF))

struct TypeNetRelationServicesPrevisionnels {
  uint32_t Ident = 0;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceFils = 0;
};
// Father and son are both forecast services and have the same type, so swapping the two names
// would compile and turn the hierarchy upside down.
TS_DECRIRE_RECORD(TypeNetRelationServicesPrevisionnels, (Ident, IdentServicePere, IdentServiceFils))

struct TypeNetRelationStructureMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentStructure = 0;
  // Spelled Mef here but MEF in TypeNetRelationServicePrevisionnelMatiereMEF. References name
  // their fields as text, so a string that names this one must use this spelling.
  uint32_t IdentRelationMatiereMef = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationStructureMatiereMEF,
                  (Ident, IdentStructure, IdentRelationMatiereMef))

struct TypeNetRelationStructureServiceClassePrev {
  uint32_t Ident = 0;
  uint32_t IdentStructure = 0;
  uint32_t IdentService = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationStructureServiceClassePrev, (Ident, IdentStructure, IdentService))

struct TypeNetContributionViolation {
  // Held by value as the last field of TypeNetRelationViolationCours, so its fields are stored
  // inline in the row and any growth here lengthens that row.
  uint32_t FIdentCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
// Must stay ahead of the description of TypeNetRelationViolationCours, which has this record as
// one of its fields.
TS_DECRIRE_RECORD(TypeNetContributionViolation,
                  (FIdentCompliceEsclave, FDomaineContribue, FQuantiteContribuee))

struct TypeNetRelationViolationCours {
  uint32_t Ident = 0;
  uint32_t FIdentCours = 0;
  uint32_t FIdentViolation = 0;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeNetContributionViolation FNetContribution;
};
TS_DECRIRE_RECORD(TypeNetRelationViolationCours, (Ident, FIdentCours, FIdentViolation,
                                                  FDomaineVioleSiCoursAbsent, FNetContribution))

// The older quantity of a violation: 21 bytes, never converted.
struct TypeQuantiteViolationAvant2400 {
  // Keeps the place of the older quantity so that the row has its true length. With another size,
  // whatever follows this row would be read from the wrong byte.
  std::array<uint8_t, 21> Octets{};
};
TS_DECRIRE_RECORD(TypeQuantiteViolationAvant2400, (Octets))

struct TypeNetContributionViolationAvant2400 {
  uint32_t FIdentCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  // The one difference from TypeNetContributionViolation: raw bytes stand where the current record
  // has a TypeQuantiteViolation.
  TypeQuantiteViolationAvant2400 FQuantiteContribuee;
};
TS_DECRIRE_RECORD(TypeNetContributionViolationAvant2400,
                  (FIdentCompliceEsclave, FDomaineContribue, FQuantiteContribuee))

struct TypeNetRelationViolationCoursAvant2400 {
  // The fields up to FDomaineVioleSiCoursAbsent match the current record; only the nested
  // contribution at the end differs.
  uint32_t Ident = 0;
  uint32_t FIdentCours = 0;
  uint32_t FIdentViolation = 0;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeNetContributionViolationAvant2400 FNetContribution;
};
TS_DECRIRE_RECORD(TypeNetRelationViolationCoursAvant2400,
                  (Ident, FIdentCours, FIdentViolation, FDomaineVioleSiCoursAbsent,
                   FNetContribution))

struct TypeNetSaisiePrecision {
  uint32_t Ident = 0;
  uint32_t IdentRelationCoursRessource = 0;
  int32_t IndiceGroupePrecision = 0;
  uint8_t FormePrecision = 0;
  uint32_t IdentPartitionImposee = 0;
  int32_t PartitionPredefinie = 0;
  uint32_t IdentMatierePrecisee = 0;
  uint32_t IdentAlternancePrecisee = 0;
  uint32_t IdentPonderationPrecisee = 0;
  TypeDomaine DomainePrecise;
  // The only field whose type differs from TypeNetSaisiePrecisionAvant2400, which holds a short
  // string here.
  UString NomGroupePrecise;
};
TS_DECRIRE_RECORD(TypeNetSaisiePrecision,
                  (Ident, IdentRelationCoursRessource, IndiceGroupePrecision, FormePrecision,
                   IdentPartitionImposee, PartitionPredefinie, IdentMatierePrecisee,
                   IdentAlternancePrecisee, IdentPonderationPrecisee, DomainePrecise,
                   NomGroupePrecise))

struct TypeNetSaisiePrecisionAvant2400 {
  uint32_t Ident = 0;
  uint32_t IdentRelationCoursRessource = 0;
  int32_t IndiceGroupePrecision = 0;
  uint8_t FormePrecision = 0;
  uint32_t IdentPartitionImposee = 0;
  int32_t PartitionPredefinie = 0;
  uint32_t IdentMatierePrecisee = 0;
  uint32_t IdentAlternancePrecisee = 0;
  uint32_t IdentPonderationPrecisee = 0;
  TypeDomaine DomainePrecise;
  // ChaineDeChaineCourte255 gives the text of a short string of this type. It is the reason this
  // layout needs its own record, the other fields being the same as in TypeNetSaisiePrecision.
  TypeChaineCourte255 NomGroupePrecise;
};
TS_DECRIRE_RECORD(TypeNetSaisiePrecisionAvant2400,
                  (Ident, IdentRelationCoursRessource, IndiceGroupePrecision, FormePrecision,
                   IdentPartitionImposee, PartitionPredefinie, IdentMatierePrecisee,
                   IdentAlternancePrecisee, IdentPonderationPrecisee, DomainePrecise,
                   NomGroupePrecise))

struct TypeNetSalle {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NombreDOccurences = 0;
  uint32_t Capacite = 0;
  uint32_t IdentSite = 0;
  UString Infos;
  UString EmailResponsable;
};
TS_DECRIRE_RECORD(TypeNetSalle,
                  (Ident, Nom, NombreDOccurences, Capacite, IdentSite, Infos, EmailResponsable))

struct TypeNetSalleKIVAvant2200 {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NombreDOccurences = 0;
  uint32_t Capacite = 0;
  uint32_t IdentSite = 0;
  // TypeNetSalle has no such field. It lies between IdentSite and Infos, so without it here the
  // four bytes would be taken for the start of Infos.
  uint32_t IdentSalleGEP = 0;
  UString Infos;
  // Stays in the record although the form doesn't read it, because its bytes are part of the row
  // and have to be accounted for.
  UString EmailResponsable;
};
TS_DECRIRE_RECORD(TypeNetSalleKIVAvant2200, (Ident, Nom, NombreDOccurences, Capacite, IdentSite,
                                             IdentSalleGEP, Infos, EmailResponsable))

struct TypeNetSequence {
  uint32_t Ident = 0;
  UString CodeSequence;
  uint32_t PlaceDebut = 0;
  uint32_t DureeSequence = 0;
};
TS_DECRIRE_RECORD(TypeNetSequence, (Ident, CodeSequence, PlaceDebut, DureeSequence))

struct TypeNetSequenceHoraire {
  uint32_t Ident = 0;
  uint32_t Sequence = 0;
  UString Code;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
TS_DECRIRE_RECORD(TypeNetSequenceHoraire,
                  (Ident, Sequence, Code, AffichageEcran, AffichageImpression))

struct TypeNetServiceGEP {
  uint32_t Ident = 0;
  bool TypeGroupe = false;  // a group (true) or a division
  UString Matricule;
  UString NumeroAgent;
  uint32_t IdentModalite = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentProfesseur = 0;
  // Meaningless without TypeGroupe. With the flag true, Ident 7 is looked up among the staging
  // groups; with it false, the same 7 is looked up among the staging divisions, where it names
  // something else.
  uint32_t IdentGroupe = 0;
  uint32_t IdentDiscipline = 0;
  // This duration and the three after it are plain 32-bit numbers, unlike the TypeDuree fields of
  // TypeNetServicePrevisionnel, so values can't be moved from one record to the other without a
  // conversion.
  uint32_t DureeEnseignee = 0;
  uint32_t DureeEnseignementGroupe = 0;
  uint32_t DureeCoursPlaces = 0;
  uint32_t DureePonderee = 0;
  uint8_t ModaliteDElection = 0;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeNetServiceGEP, (Ident, TypeGroupe, Matricule, NumeroAgent, IdentModalite,
                                      IdentMatiere, IdentProfesseur, IdentGroupe, IdentDiscipline,
                                      DureeEnseignee, DureeEnseignementGroupe, DureeCoursPlaces,
                                      DureePonderee, ModaliteDElection, Traite, IdentEtablissement))

struct TypeNetServicePrevisionnel {
  uint32_t Ident = 0;
  bool EstPere = false;
  bool EstRegroupement = false;
  bool Desactive = false;
  uint32_t NombreDeFils = 0;
  uint32_t IdentAlignementMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentClassePrev = 0;
  uint32_t IdentMatiere = 0;
  // The same link also exists as a row of TypeNetRelationServicesPrevisionnels. During a file read
  // it is that row which ties the son to its father, not this field.
  uint32_t IdentServicePere = 0;
  uint32_t Effectif = 0;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t IdentPonderation = 0;
  uint8_t ModaliteDElection = 0;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeNetServicePrevisionnel,
                  (Ident, EstPere, EstRegroupement, Desactive, NombreDeFils, IdentAlignementMatiere,
                   IdentDiscipline, IdentClassePrev, IdentMatiere, IdentServicePere, Effectif,
                   DureeClasse, DureeDedoublee, DureeReduite, IdentPonderation, ModaliteDElection,
                   CreationManuelle))

struct TypeNetSite {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Nom;
  TColor Couleur = 0;
};
TS_DECRIRE_RECORD(TypeNetSite, (Ident, OrigineCreation, Nom, Couleur))

// --- Forms with particular conversions.

// The kind of the membership picks the table of its resource; a kind
// beyond the last leaves the resource empty ("Ressource inexistante").
class TNetRelationRessourceEleve
    : public TNetXiScoType<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve> {
 public:
  // The second argument is TNetXiSco although the C++ base is the TNetXiScoType template. The
  // other forms here do the same, those for older layouts included.
  TS_CLASSE(TNetRelationRessourceEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Overrides the whole conversion, not just the ApresConversion hook that TNetSalle uses, so the
  // plain fields and the listed references are this method's concern too. A field added to the
  // record must be followed up here.
  void ConvertirDepuisNet(const TypeNetRelationRessourceEleve& AStocke,
                          TypeRelationRessourceEleve& AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;
  // Has to pick the table from the kind exactly as ConvertirDepuisNet does. If the two choices
  // differed, a membership would come back from the file attached to another resource.
  void ConvertirVersNet(const TypeRelationRessourceEleve& AMemoire,
                        TypeNetRelationRessourceEleve& AStocke, IPtr<IErreur>& AErreur,
                        uint32_t ANumero, int32_t AMode) override;

 protected:
  // A listed reference names one fixed target table. The resource has none, since its table
  // changes with the kind of each row, so it belongs to the two conversions.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Older files of one product: class memberships only, their dates brought
// into the school year and the pupil's presence; a membership left without
// days is dropped ("Dates incohérentes").
class TNetRelationRessourceEleveKIVAvant22
    : public TNetXiScoTypeAncien<TypeRelationRessourceEleve,
                                 TypeNetRelationRessourceEleveKIVAvant22> {
 public:
  TS_CLASSE(TNetRelationRessourceEleveKIVAvant22, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // The method returns nothing, so a dropped membership has to be signalled through AErreur. The
  // dates are brought into range before the row is judged: one that only partly overlaps the
  // school year is shortened and kept, and one with no day left is refused.
  void ConvertirDepuisNet(const TypeNetRelationRessourceEleveKIVAvant22& AStocke,
                          TypeRelationRessourceEleve& AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;

 protected:
  // Nothing is inherited from TNetRelationRessourceEleve, as this class derives from
  // TNetXiScoTypeAncien. A change to the references there has to be considered here separately.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Older files of the other product: whole-day dates; group memberships are
// handed to the group converter and dropped.
class TNetRelationRessourceEleveQRVAvant22
    : public TNetXiScoTypeAncien<TypeRelationRessourceEleve,
                                 TypeNetRelationRessourceEleveQRVAvant22> {
 public:
  TS_CLASSE(TNetRelationRessourceEleveQRVAvant22, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // The group rows go to the converter registered as KNomConvertisseurRelGroupeEleve. They must be
  // handed over before the row is refused, because no article is left afterwards to take them
  // from.
  void ConvertirDepuisNet(const TypeNetRelationRessourceEleveQRVAvant22& AStocke,
                          TypeRelationRessourceEleve& AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Turns father-son rows into links between services that already exist. The relation article
// itself needs no special conversion; the work lies in the step after its creation, which updates
// the son. Both services must therefore have been created before these rows are read.
class TNetRelationServicesPrevisionnels
    : public TNetXiScoType<TypeRelationServicesPrevisionnels,
                           TypeNetRelationServicesPrevisionnels> {
 public:
  TS_CLASSE(TNetRelationServicesPrevisionnels, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The son points to this father; it is a father itself when it has sons
  // or its father is a grouping.
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// The two father courses are computed, not stored.
class TNetRelationViolationCours
    : public TNetXiScoType<TypeRelationViolationCours, TypeNetRelationViolationCours> {
 public:
  TS_CLASSE(TNetRelationViolationCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The two father courses can't be listed here, as the stored record has no Ident field for them.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Runs after the generic conversion, so the references listed above are already Numeros in
  // AMemoire and can be used to work out further values.
  void ApresConversionDepuisNet(const TypeNetRelationViolationCours& AStocke,
                                TypeRelationViolationCours& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
  // ANumero is the number of the article being written, for stored values that depend on the
  // article's own identity.
  void ApresConversionVersNet(const TypeRelationViolationCours& AMemoire,
                              TypeNetRelationViolationCours& AStocke, IPtr<IErreur>& AErreur,
                              uint32_t ANumero, int32_t AMode) override;
};

// Older violation rows are rebuilt after the read: every one is dropped.
class TNetRelationViolationCoursAvant2400
    : public TNetXiScoTypeAncien<TypeRelationViolationCours,
                                 TypeNetRelationViolationCoursAvant2400> {
 public:
  TS_CLASSE(TNetRelationViolationCoursAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // The refusal travels through AErreur and is the same whatever the row holds, which is why the
  // older quantity can stay undecoded.
  void ConvertirDepuisNet(const TypeNetRelationViolationCoursAvant2400&,
                          TypeRelationViolationCours&, IPtr<IErreur>& AErreur, int32_t) override;
};

// Writing translates the course-resource relation only; the four other
// references are written as the plain Idents of their articles.
class TNetSaisiePrecision : public TNetXiScoType<TypeSaisiePrecision, TypeNetSaisiePrecision> {
 public:
  TS_CLASSE(TNetSaisiePrecision, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Only writing is particular. Reading keeps the generic conversion and relies on the references
  // declared below. The four written as plain Idents are the imposed partition, the subject, the
  // alternation and the weighting.
  void ConvertirVersNet(const TypeSaisiePrecision& AMemoire, TypeNetSaisiePrecision& AStocke,
                        IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Reads the layout with a short-string group name. It is independent of TNetSaisiePrecision, so a
// rule added to one of the two forms doesn't reach the other.
class TNetSaisiePrecisionAvant2400
    : public TNetXiScoTypeAncien<TypeSaisiePrecision, TypeNetSaisiePrecisionAvant2400> {
 public:
  TS_CLASSE(TNetSaisiePrecisionAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Comes after the generic conversion and leaves room for NomGroupePrecise, the one field whose
  // stored type differs from the current layout.
  void ApresConversionDepuisNet(const TypeNetSaisiePrecisionAvant2400& AStocke,
                                TypeSaisiePrecision& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

// The two hooks are a pair: whatever one changes on the way in, the other must undo on the way
// out, or a room would alter each time a file is written and read again.
class TNetSalle : public TNetXiScoType<TypeSalle, TypeNetSalle> {
 public:
  TS_CLASSE(TNetSalle, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetSalle& AStocke, TypeSalle& AMemoire, IPtr<IErreur>&,
                                int32_t) override;
  void ApresConversionVersNet(const TypeSalle& AMemoire, TypeNetSalle& AStocke, IPtr<IErreur>&,
                              uint32_t, int32_t) override;
};

// The responsible's e-mail of these files is not read.
class TNetSalleKIVAvant2200 : public TNetXiScoTypeAncien<TypeSalle, TypeNetSalleKIVAvant2200> {
 public:
  TS_CLASSE(TNetSalleKIVAvant2200, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  // Replaces the whole conversion, so each room field wanted from these files has to be copied
  // here by name. A field added to the room won't be filled from them unless this method sets it.
  void ConvertirDepuisNet(const TypeNetSalleKIVAvant2200& AStocke, TypeSalle& AMemoire,
                          IPtr<IErreur>& AErreur, int32_t AMode) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// The group is a staging group or a staging division, by the stored flag.
class TNetServiceGEP : public TNetXiScoType<TypeServiceGEP, TypeNetServiceGEP> {
 public:
  TS_CLASSE(TNetServiceGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The group can't be declared as a reference, because its target table depends on TypeGroupe.
  // The two hooks below translate it.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetServiceGEP& AStocke, TypeServiceGEP& AMemoire,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // TypeGroupe and IdentGroupe have to be written from the same kind. An Ident from one table
  // stored with the flag of the other would be read back as an unrelated group or division.
  void ApresConversionVersNet(const TypeServiceGEP& AMemoire, TypeNetServiceGEP& AStocke,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// While a file is read, every service is first a father; the sons are
// linked to their fathers by the relations read after this table.
class TNetServicePrevisionnel
    : public TNetXiScoType<TypeServicePrevisionnel, TypeNetServicePrevisionnel> {
 public:
  TS_CLASSE(TNetServicePrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Works on the article once it has a number, before the father-son relations are applied. Those
  // relations then correct the services that turn out to be sons, so reversing the order would
  // undo their links.
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetServicePrevisionnel& AStocke,
                                TypeServicePrevisionnel& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeServicePrevisionnel& AMemoire,
                              TypeNetServicePrevisionnel& AStocke, IPtr<IErreur>& AErreur,
                              uint32_t ANumero, int32_t AMode) override;
};

// --- Declarations.
const TDeclarationTableStockee& DeclarationRelationRessourceEleve();
// Returned by reference because the list of declarations keeps addresses, so the object has to
// outlive that list.
const TDeclarationTableStockee& DeclarationRelationSalles();
const TDeclarationTableStockee& DeclarationRelationServicePrevisionnelMatiereMEF();
// Its rows modify services, so this table must be read after that of
// DeclarationServicePrevisionnel, whatever the order of the names here.
const TDeclarationTableStockee& DeclarationRelationServicesPrevisionnels();
const TDeclarationTableStockee& DeclarationRelationStructureMatiereMEF();
const TDeclarationTableStockee& DeclarationRelationStructureServiceClassePrev();
const TDeclarationTableStockee& DeclarationRelationViolationCours();
const TDeclarationTableStockee& DeclarationSaisiePrecision();
const TDeclarationTableStockee& DeclarationSalle();
const TDeclarationTableStockee& DeclarationSequence();
const TDeclarationTableStockee& DeclarationSequenceHoraire();
const TDeclarationTableStockee& DeclarationServiceGEP();
const TDeclarationTableStockee& DeclarationServicePrevisionnel();
const TDeclarationTableStockee& DeclarationSite();

// The initial-record creators: the room with the empty name (the reserved
// empty room), the default timetable sequences of an empty table, the
// principal site "Principal" ($C0C0C0). Services' failures are swallowed.
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSalle(TBaseXi* ABaseXi);
// Acts on an empty table only, so sequences already present in a base are left as they are.
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSequenceHoraire(
    TBaseXi* ABaseXi);
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireArticlesInitiauxSite(TBaseXi* ABaseXi);

// The base's site service (nil without one).
IPtr<IServiceSite> GetServiceSite(const TBaseXi* ABaseXi);
// For callers that hold a list of service proxies and no base. A bare nullptr argument would be
// ambiguous between the two overloads, so pass a typed pointer.
IPtr<IServiceSite> GetServiceSite(const TListeProxiesServicesInvocables* AListe);

// The name the group converter is registered under.
inline constexpr const char16_t* KNomConvertisseurRelGroupeEleve = u"RelGroupeEleveMvAvant22";

// The stored tables of this group, appended to AListe.
// Pupil memberships, rooms, sites and the forecast relations.
void AjouterDeclarationsRelationsElevesSalles(TListeDeclarationsTables& AListe);

}  // namespace tessaron
