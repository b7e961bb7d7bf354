// Stored forms of the classes and pupils of previous years, general
// coefficients, competences and pillar elements, class councils with their
// convocations and disturbing courses, workbook contents and detached slots,
// tests, attached documents, progression folders, ECTS credits and the
// report book's correspondences and teachings.
#pragma once

#include <cstdint>
#include <vector>

#include "school/forms/grading/FormesScoBulletinsDevoirs.h"
#include "school/forms/life/FormesScoElevesEntetes.h"

namespace tessaron {

// --- CLASSEHISTORIQUE.

struct TypeNetClasseHistorique {
  uint32_t Ident = 0;
  UString Nom;
  // Stored records name their links Ident..., while the memory records name them Numero...;
  // DeclarerReferences states which pairs belong together.
  uint32_t IdentNiveau = 0;
};
// Lists the fields in the order of the struct. The macro knows only the names given here, so a
// field added to the struct must be added to this list as well.
TS_DECRIRE_RECORD(TypeNetClasseHistorique, (Ident, Nom, IdentNiveau))

class TNetClasseHistorique : public TNetXiScoType<TypeClasseHistorique, TypeNetClasseHistorique> {
 public:
  // The using line below inherits the base constructors, so the form needs none of its own.
  TS_CLASSE(TNetClasseHistorique, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Names the level as the only link; the identifier and the name need no special treatment in
  // this class.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- COEFFICIENTGENERAL.

struct TypeNetCoefficientGeneral {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSimulation = 0;
  uint32_t IdentJeuCoefficient = 0;
  // The one link of this record that DeclarerReferences does not declare; the two conversion hooks
  // handle it.
  uint32_t IdentClasse = 0;
  uint32_t IdentPeriode = 0;
  uint16_t Coefficient = 0;
};
TS_DECRIRE_RECORD(TypeNetCoefficientGeneral,
                  (Ident, IdentMatiere, IdentSimulation, IdentJeuCoefficient, IdentClasse,
                   IdentPeriode, Coefficient))

// The class is required only of a coefficient without simulation.
class TNetCoefficientGeneral
    : public TNetXiScoType<TypeCoefficientGeneral, TypeNetCoefficientGeneral> {
 public:
  TS_CLASSE(TNetCoefficientGeneral, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Runs on reading and fills NumeroClasse. It needs the simulation number already present in m to
  // decide whether a missing class is an error.
  void ApresConversionDepuisNet(const TypeNetCoefficientGeneral& s, TypeCoefficientGeneral& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // The opposite direction, producing IdentClasse from NumeroClasse under the same condition.
  // ANumero and AMode are not used by the implementation.
  void ApresConversionVersNet(const TypeCoefficientGeneral& m, TypeNetCoefficientGeneral& s,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// --- COMPETENCE.

struct TypeNetCompetence {
  uint32_t Ident = 0;
  uint32_t IdentElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  UString CodeReference;
  UString Libelle;
  UString IdCompetence;
  bool DepuisXML = false;
  // The only field that the record before version 21 lacks.
  UString IdLPC;
};
TS_DECRIRE_RECORD(TypeNetCompetence, (Ident, IdentElementPilierDeCompetence, Ordre, CodeReference,
                                      Libelle, IdCompetence, DepuisXML, IdLPC))

class TNetCompetence : public TNetXiScoType<TypeCompetence, TypeNetCompetence> {
 public:
  TS_CLASSE(TNetCompetence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Layout kept for reading older bases. It describes data already stored, so its fields must stay
// as they are even when TypeNetCompetence changes.
struct TypeNetCompetenceAvant21 {
  uint32_t Ident = 0;
  uint32_t IdentElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  UString CodeReference;
  UString Libelle;
  UString IdCompetence;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeNetCompetenceAvant21, (Ident, IdentElementPilierDeCompetence, Ordre,
                                             CodeReference, Libelle, IdCompetence, DepuisXML))

class TNetCompetenceAvant21 : public TNetXiScoTypeAncien<TypeCompetence, TypeNetCompetenceAvant21> {
 public:
  // The base differs from that of the current forms: older ones derive from TNetXiScoTypeAncien
  // and inherit the constructors of TFormeStockeeAncienne. Both kinds convert to the same memory
  // type, here TypeCompetence.
  TS_CLASSE(TNetCompetenceAvant21, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetCompetenceAvant21&, TypeCompetence& m, IPtr<IErreur>&,
                                int32_t) override {
    // The older record has no value for IdLPC. Clearing it keeps a value already held by m from
    // passing for one that was read.
    m.IdLPC.clear();
  }
};

// --- CONSEILDECLASSE.

struct TypeNetConseilDeClasse {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  // Besides linking the council to its course, this identifier leads to the course record that is
  // updated when a council is created.
  uint32_t IdentCours = 0;
  TDateTime ClotureNotes = 0;
  TColor CouleurConseil = 0;
};
TS_DECRIRE_RECORD(TypeNetConseilDeClasse,
                  (Ident, IdentSession, IdentCours, ClotureNotes, CouleurConseil))

// A council just created puts its course in the domain and out of the
// extraction, directly in the course table.
class TNetConseilDeClasse : public TNetXiScoType<TypeConseilDeClasse, TypeNetConseilDeClasse> {
 public:
  TS_CLASSE(TNetConseilDeClasse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Public, unlike the conversion hooks. It works on the tables of the base and not on a stored
  // record, and it must find the new council readable under ANumero.
  void ApresModificationTable(int32_t AMode, uint32_t ANumero) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- CONTENUDECOURS.

struct TypeNetContenuDeCours {
  uint32_t Ident = 0;
  // Optional link: it is the only reference of this table and is declared without the required
  // flag.
  uint32_t IdentCategorie = 0;
  UString Titre;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetContenuDeCours, (Ident, IdentCategorie, Titre, Libelle))

class TNetContenuDeCours : public TNetXiScoType<TypeContenuDeCours, TypeNetContenuDeCours> {
 public:
  TS_CLASSE(TNetContenuDeCours, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- CONVOCATIONCONSEIL.

struct TypeNetConvocationConseil {
  uint32_t Ident = 0;
  uint32_t IdentConseil = 0;
  // Kept as a raw byte and not as the enumeration, so that a value outside the known kinds can be
  // held and tested before any cast.
  uint8_t GenreConvoqueStocke = 0;
  // Has no meaning without GenreConvoqueStocke, which tells the table it belongs to. The same
  // number under two kinds designates two different people.
  uint32_t IdentConvoque = 0;
  bool EstObligatoire = false;
};
TS_DECRIRE_RECORD(TypeNetConvocationConseil,
                  (Ident, IdentConseil, GenreConvoqueStocke, IdentConvoque, EstObligatoire))

// The person convened is in the table of its kind (staff, pupils,
// responsibles); an unknown kind leaves it untouched on reading and stores 0.
class TNetConvocationConseil
    : public TNetXiScoType<TypeConvocationConseil, TypeNetConvocationConseil> {
 public:
  TS_CLASSE(TNetConvocationConseil, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Declares the council only. The person convened cannot be declared, as its table changes from
  // one record to the next.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Sets the kind first and then the person, since the kind chooses the table. Both are left alone
  // if the stored kind is unknown.
  void ApresConversionDepuisNet(const TypeNetConvocationConseil& s, TypeConvocationConseil& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // Writes the kind in every case and the identifier only for a known kind, with 0 as the
  // fallback.
  void ApresConversionVersNet(const TypeConvocationConseil& m, TypeNetConvocationConseil& s,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// --- CORRESPONDANCELIVRETSCOLAIRE.

struct TypeNetCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentMetaMatiere = 0;
  // Part of the record itself and not a link, so DeclarerReferences does not mention it.
  // TypeNetEnseignementLivretScolaire has a field of the same name and type beside its own
  // IdentMetaMatiere.
  uint8_t GenreEnseignement = 0;
  uint32_t IdentService = 0;
  uint32_t IdentEleve = 0;
};
TS_DECRIRE_RECORD(TypeNetCorrespondanceLivretScolaire,
                  (Ident, IdentMetaMatiere, GenreEnseignement, IdentService, IdentEleve))

class TNetCorrespondanceLivretScolaire
    : public TNetXiScoType<TypeCorrespondanceLivretScolaire, TypeNetCorrespondanceLivretScolaire> {
 public:
  TS_CLASSE(TNetCorrespondanceLivretScolaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Declares all three identifiers, the meta-subject, the service and the pupil, as required
  // links.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- COURSGENANTSESSION.

struct TypeNetCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  uint32_t IdentCours = 0;
  // A plain value that belongs to the pair of session and course, not to either of them.
  uint8_t Priorite = 0;
};
TS_DECRIRE_RECORD(TypeNetCoursGenantSession, (Ident, IdentSession, IdentCours, Priorite))

class TNetCoursGenantSession
    : public TNetXiScoType<TypeCoursGenantSession, TypeNetCoursGenantSession> {
 public:
  TS_CLASSE(TNetCoursGenantSession, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Uses the same two field pairs, session and course, as the council form; both tables point at
  // the same two classes.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- DETACHEMENTCDT.

struct TypeNetDetachementCDT {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint8_t Periode = 0;
  TypeDomaine DomaineDetachement;
  uint32_t IdentMatiere = 0;
  // This domain and the next one are the two fields missing from the layout before 24.0.5.
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};
TS_DECRIRE_RECORD(TypeNetDetachementCDT, (Ident, Place, Duree, Periode, DomaineDetachement,
                                          IdentMatiere, DomaineAppel, DomaineAppelSaisieProf))

class TNetDetachementCDT : public TNetXiScoType<TypeDetachementCDT, TypeNetDetachementCDT> {
 public:
  TS_CLASSE(TNetDetachementCDT, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Frozen layout of the slots stored before the call domains were added. Its six fields are the
// first six of the current record, in the same order.
struct TypeNetDetachementCDTAvant2405 {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint8_t Periode = 0;
  TypeDomaine DomaineDetachement;
  uint32_t IdentMatiere = 0;
};
TS_DECRIRE_RECORD(TypeNetDetachementCDTAvant2405,
                  (Ident, Place, Duree, Periode, DomaineDetachement, IdentMatiere))

// The call domains did not exist: empty.
class TNetDetachementCDTAvant2405
    : public TNetXiScoTypeAncien<TypeDetachementCDT, TypeNetDetachementCDTAvant2405> {
 public:
  TS_CLASSE(TNetDetachementCDTAvant2405, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Both parameters for the stored record and the error are unnamed: there is nothing to take from
  // the record and nothing that can fail. The two domains are reset so that m does not keep
  // earlier ones.
  void ApresConversionDepuisNet(const TypeNetDetachementCDTAvant2405&, TypeDetachementCDT& m,
                                IPtr<IErreur>&, int32_t) override {
    m.DomaineAppel = TypeDomaine();
    m.DomaineAppelSaisieProf = TypeDomaine();
  }
};

// --- DEVOIR.

struct TypeNetDevoir {
  uint32_t Ident = 0;
  // The braces value-initialise the identifier, so a record not yet filled holds zeros and not
  // indeterminate bytes.
  TGUID IdentifiantGUID{};
  uint32_t IdentService = 0;
  TDateTime DateDevoir = 0;
  uint16_t Coefficient = 0;
  UString NatureDevoir;
  uint16_t Moyenne = 0;
  uint16_t EcartSup = 0;
  uint16_t EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  UString Commentaire;
  uint16_t Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  TDateTime DateCreation = 0;
  TDateTime DatePublication = 0;
  // Absent from the layout before 23, whose form sets it to 0 on reading.
  TDateTime DateOrigine = 0;
  // Absent from both older layouts. One older form derives it from NatureDevoir and the other sets
  // it to false.
  bool APSABrevet = false;
  // Identifier of the corrected document's file. Together with LibelleCorrige it exists only in
  // the current layout, which is why only the current form declares this reference.
  uint32_t IdentFichierExterne = 0;
  UString LibelleCorrige;
};
TS_DECRIRE_RECORD(TypeNetDevoir,
                  (Ident, IdentifiantGUID, IdentService, DateDevoir, Coefficient, NatureDevoir,
                   Moyenne, EcartSup, EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme,
                   RamenerSur20, ModificationClient, DateCreation, DatePublication, DateOrigine,
                   APSABrevet, IdentFichierExterne, LibelleCorrige))

struct TypeNetDevoirAvant24_0_0 {
  // Nineteen fields, identical in name and order to the start of TypeNetDevoir; the three that
  // follow there are the ones added with version 24.
  uint32_t Ident = 0;
  TGUID IdentifiantGUID{};
  uint32_t IdentService = 0;
  TDateTime DateDevoir = 0;
  uint16_t Coefficient = 0;
  UString NatureDevoir;
  uint16_t Moyenne = 0;
  uint16_t EcartSup = 0;
  uint16_t EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  UString Commentaire;
  uint16_t Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  TDateTime DateCreation = 0;
  TDateTime DatePublication = 0;
  TDateTime DateOrigine = 0;
};
TS_DECRIRE_RECORD(TypeNetDevoirAvant24_0_0,
                  (Ident, IdentifiantGUID, IdentService, DateDevoir, Coefficient, NatureDevoir,
                   Moyenne, EcartSup, EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme,
                   RamenerSur20, ModificationClient, DateCreation, DatePublication, DateOrigine))

struct TypeNetDevoirAvant23_0_0 {
  // Eighteen fields: the layout above without DateOrigine. The shared prefix is what allows the
  // three forms to convert into the same TypeDevoir.
  uint32_t Ident = 0;
  TGUID IdentifiantGUID{};
  uint32_t IdentService = 0;
  TDateTime DateDevoir = 0;
  uint16_t Coefficient = 0;
  UString NatureDevoir;
  uint16_t Moyenne = 0;
  uint16_t EcartSup = 0;
  uint16_t EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  UString Commentaire;
  uint16_t Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  TDateTime DateCreation = 0;
  TDateTime DatePublication = 0;
};
TS_DECRIRE_RECORD(TypeNetDevoirAvant23_0_0,
                  (Ident, IdentifiantGUID, IdentService, DateDevoir, Coefficient, NatureDevoir,
                   Moyenne, EcartSup, EcartInf, Verrouille, Facultatif, Bonus, Commentaire, Bareme,
                   RamenerSur20, ModificationClient, DateCreation, DatePublication))

// A test read as a new article is in the list's extraction, not in the
// period's.
void MarquerDevoirLu(TypeDevoir& m, int32_t AMode);

// Current form of the tests. Its own work after the generic conversion is limited to the
// extraction flags, since every other stored field has its place in the memory record or a
// declared reference.
class TNetDevoir : public TNetXiScoType<TypeDevoir, TypeNetDevoir> {
 public:
  TS_CLASSE(TNetDevoir, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Copies, its own two flags, and references into the services and the
  // external files; the table's defaults draw a new GUID only.
  bool ConversionLectureIsolee() const override { return true; }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Touches nothing but m, in keeping with the isolated reading announced above. Code added here
  // that reads or changes another table would make that answer of true wrong.
  void ApresConversionDepuisNet(const TypeNetDevoir&, TypeDevoir& m, IPtr<IErreur>&,
                                int32_t AMode) override {
    MarquerDevoirLu(m, AMode);
  }
};

// APSABrevet follows the nature "APSA"; the corrected document is untouched.
class TNetDevoirAvant24_0_0 : public TNetXiScoTypeAncien<TypeDevoir, TypeNetDevoirAvant24_0_0> {
 public:
  TS_CLASSE(TNetDevoirAvant24_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // The record is used here, unlike in the form before 23, because the nature decides the flag.
  // This older form does not override ConversionLectureIsolee.
  void ApresConversionDepuisNet(const TypeNetDevoirAvant24_0_0& s, TypeDevoir& m, IPtr<IErreur>&,
                                int32_t AMode) override;
};

// No origin date (0) and no exam sport test.
class TNetDevoirAvant23_0_0 : public TNetXiScoTypeAncien<TypeDevoir, TypeNetDevoirAvant23_0_0> {
 public:
  TS_CLASSE(TNetDevoirAvant23_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // Declares the service alone, through the same helper as the form before 24, as neither record
  // has a file identifier.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  void ApresConversionDepuisNet(const TypeNetDevoirAvant23_0_0& s, TypeDevoir& m, IPtr<IErreur>&,
                                int32_t AMode) override;
};

// --- DOCUMENTJOINT.

struct TypeNetDocumentJoint {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  // A record within the record, with its own nature, label, address and file identifier. The hooks
  // of TNetDocumentJoint convert it member by member.
  TypeNetLienExterne LienExterne;
};
TS_DECRIRE_RECORD(TypeNetDocumentJoint, (Ident, IdentProfesseur, LienExterne))

class TNetDocumentJoint : public TNetXiScoType<TypeDocumentJoint, TypeNetDocumentJoint> {
 public:
  TS_CLASSE(TNetDocumentJoint, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Can report through AErreur in two ways: directly for a nature beyond the last known one, and
  // through the translation of the file identifier.
  void ApresConversionDepuisNet(const TypeNetDocumentJoint& s, TypeDocumentJoint& m,
                                IPtr<IErreur>& AErreur, int32_t AMode) override;
  // Writes all four members of the nested link, so nothing that s held there before survives.
  void ApresConversionVersNet(const TypeDocumentJoint& m, TypeNetDocumentJoint& s,
                              IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

// --- DOSSIERPROGRESSION, ECTSELEVE, ELEMENTPILIERDECOMPETENCE,
// ELEVEHISTORIQUE, ENSEIGNEMENTLIVRETSCOLAIRE.

struct TypeNetDossierProgression {
  uint32_t Ident = 0;
  uint32_t IdentProgression = 0;
  UString Titre;
  // Signed, with 0 as default; it is an ordinary value, and this form neither checks nor renumbers
  // it.
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeNetDossierProgression, (Ident, IdentProgression, Titre, Ordre))

class TNetDossierProgression
    : public TNetXiScoType<TypeDossierProgression, TypeNetDossierProgression> {
 public:
  TS_CLASSE(TNetDossierProgression, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // A folder is declared with a required progression, the only link it has.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

struct TypeNetECTSEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  // Points at the record joining a period to a service, so the credits count for one pupil in one
  // such pairing.
  uint32_t IdentRelationPeriodeNotationService = 0;
  int32_t NbECTS = 0;
};
TS_DECRIRE_RECORD(TypeNetECTSEleve,
                  (Ident, IdentEleve, IdentRelationPeriodeNotationService, NbECTS))

class TNetECTSEleve : public TNetXiScoType<TypeECTSEleve, TypeNetECTSEleve> {
 public:
  TS_CLASSE(TNetECTSEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

struct TypeNetElementPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t IdentPilierDeCompetence = 0;
  // Second required link beside the pillar. A competence does not store the level itself and
  // reaches it only through its element.
  uint32_t IdentPalier = 0;
  int32_t Ordre = 0;
  UString CodeReference;
  UString Libelle;
  bool DepuisXML = false;
};
TS_DECRIRE_RECORD(TypeNetElementPilierDeCompetence, (Ident, IdentPilierDeCompetence, IdentPalier,
                                                     Ordre, CodeReference, Libelle, DepuisXML))

class TNetElementPilierDeCompetence
    : public TNetXiScoType<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence> {
 public:
  TS_CLASSE(TNetElementPilierDeCompetence, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// Holds no identifier other than its own: the pupil's name, birth date and national number are
// stored as values, with no link to the current pupils.
struct TypeNetEleveHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  TDateTime DateDeNaissance = 0;
  UString NumeroNational;
};
TS_DECRIRE_RECORD(TypeNetEleveHistorique, (Ident, Nom, Prenom, DateDeNaissance, NumeroNational))

class TNetEleveHistorique : public TNetXiScoType<TypeEleveHistorique, TypeNetEleveHistorique> {
 public:
  // This class has no DeclarerReferences, unlike the other forms here, because its record contains
  // no link to declare. Adding one would call for the override.
  TS_CLASSE(TNetEleveHistorique, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

struct TypeNetEnseignementLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentFiliere = 0;
  uint32_t IdentMetaMatiere = 0;
  uint8_t GenreEnseignement = 0;
  // Signed like the Ordre fields of the other records, and stored here for the pair of stream and
  // meta-subject.
  int32_t RangAffichage = 0;
};
TS_DECRIRE_RECORD(TypeNetEnseignementLivretScolaire,
                  (Ident, IdentFiliere, IdentMetaMatiere, GenreEnseignement, RangAffichage))

class TNetEnseignementLivretScolaire
    : public TNetXiScoType<TypeEnseignementLivretScolaire, TypeNetEnseignementLivretScolaire> {
 public:
  TS_CLASSE(TNetEnseignementLivretScolaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Declares the stream and the meta-subject, both required. GenreEnseignement and RangAffichage
  // are plain values and are not listed.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// --- The declarations.
const TDeclarationTableStockee& DeclarationClasseHistorique();
// Like its neighbours, returns a reference to a constant object that lives in the function, so
// callers may keep the reference and must not try to change or free it.
const TDeclarationTableStockee& DeclarationCoefficientGeneral();
// One of the three declarations that carry an older form, with DETACHEMENTCDT and DEVOIR. The
// others describe a single layout.
const TDeclarationTableStockee& DeclarationCompetence();
const TDeclarationTableStockee& DeclarationConseilDeClasse();
const TDeclarationTableStockee& DeclarationContenuDeCours();
const TDeclarationTableStockee& DeclarationConvocationConseil();
const TDeclarationTableStockee& DeclarationCorrespondanceLivretScolaire();
const TDeclarationTableStockee& DeclarationCoursGenantSession();
const TDeclarationTableStockee& DeclarationDetachementCDT();
// The only declaration here with two older forms. A new layout of the tests would need its
// predecessor kept as another form and added to that list.
const TDeclarationTableStockee& DeclarationDevoir();
const TDeclarationTableStockee& DeclarationDocumentJoint();
const TDeclarationTableStockee& DeclarationDossierProgression();
const TDeclarationTableStockee& DeclarationECTSEleve();
const TDeclarationTableStockee& DeclarationElementPilierDeCompetence();
// Its form has no references, yet it is declared in the same way as the others, with its table
// name, class, constructor function and start versions.
const TDeclarationTableStockee& DeclarationEleveHistorique();
const TDeclarationTableStockee& DeclarationEnseignementLivretScolaire();

}  // namespace tessaron
