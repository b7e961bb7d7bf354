// Stored forms of previous years' classes and pupils, general coefficients,
// competences, class councils, workbook contents and slots, tests, attached
// documents, progression folders, ECTS credits and report-book teachings.
#include "school/forms/grading/FormesScoConseilsCahierDeTexte.h"

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

// Each argument of DepuisProduits gives one product's start version, and a default TypeVersion()
// fills the place of a product given none. Here the first two start at 20 and the third is left at
// the default. COEFFICIENTGENERAL, DEVOIR and DOCUMENTJOINT share this constant, so changing it
// moves all three tables.
const std::array<TypeVersion, 4> KDepuisBD2_20NebrixKiv =
    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion());
// Mirror of the constant above: the second place is left at the default and the third starts at
// 20. The council tables use it: CONSEILDECLASSE, CONVOCATIONCONSEIL and COURSGENANTSESSION.
const std::array<TypeVersion, 4> KDepuisBD2_20NebrixMalvero =
    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion(), TypeVersion{20, 0, 0, 0});
// The start differs by product here: 20, 16 and 12. CLASSEHISTORIQUE and ELEVEHISTORIQUE share the
// constant and so keep the same starts.
const std::array<TypeVersion, 4> KDepuisBDHistoriques =
    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0});
// Differs from the constant above only in the third place, 10 instead of 12. COMPETENCE refers to
// ELEMENTPILIERDECOMPETENCE, so both tables take their starts from this one constant.
const std::array<TypeVersion, 4> KDepuisBDCompetences =
    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{10, 0, 0, 0});

std::array<TypeVersion, 4> DepuisTousBD2(const TypeVersion& v) {
  return DepuisProduits(v, v, v, v);
}

}  // namespace

// --- CLASSEHISTORIQUE.

void TNetClasseHistorique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // A reference pairs a field of the stored record with a field of the memory record, both given
  // as text, and names the class whose table resolves it. The compiler does not check these
  // strings, so renaming a field means changing them by hand too.
  r.push_back(RefBD(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique(), true));
}

// --- COEFFICIENTGENERAL.

void TNetCoefficientGeneral::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // IdentClasse is left out of this list on purpose: whether the class is required depends on each
  // record's simulation, which a fixed declaration cannot express. The two conversion hooks below
  // translate it instead.
  r.push_back(RefBD(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), true));
  // Declared without the final true that the subject and the period carry: a coefficient outside
  // any simulation has NumeroSimulation 0, a case the hooks below count on.
  r.push_back(RefBD(u"IdentSimulation", u"NumeroSimulation", TXiSimulation::ClasseStatique()));
  r.push_back(
      RefBD(u"IdentJeuCoefficient", u"NumeroJeuCoefficient", TXiJeuCoefficient::ClasseStatique()));
  // The two names differ by more than their prefix: IdentPeriode in the stored record goes with
  // NumeroPeriodeNotation in memory.
  r.push_back(
      RefBD(u"IdentPeriode", u"NumeroPeriodeNotation", TXiPeriodeNotation::ClasseStatique(), true));
}

// Completes the reading with the class. It reads NumeroSimulation from the memory record, so the
// declared simulation reference must already have been translated into m when this hook runs.
void TNetCoefficientGeneral::ApresConversionDepuisNet(const TypeNetCoefficientGeneral& s,
                                                      TypeCoefficientGeneral& m,
                                                      IPtr<IErreur>& AErreur, int32_t) {
  // Without a base the table pointer is null and is passed on as such; the translation is still
  // called, so NumeroClasse is assigned on every path.
  TXiClientServeur_* t =
      GetBase() ? GetBase()->GetTableDeClasse(TXiClasse::ClasseStatique()) : nullptr;
  // The third argument says whether the class is required. With NumeroSimulation 0 it is true;
  // with NumeroSimulation 7 it is false.
  m.NumeroClasse =
      TraduireIdentEnNumero(t, s.IdentClasse, m.NumeroSimulation == 0, GetTable(), AErreur);
}

// Writing counterpart of the hook above. The required flag is computed from the same memory field
// in both directions, so a record accepted on writing is judged by the same rule when read back;
// change the two together.
void TNetCoefficientGeneral::ApresConversionVersNet(const TypeCoefficientGeneral& m,
                                                    TypeNetCoefficientGeneral& s,
                                                    IPtr<IErreur>& AErreur, uint32_t, int32_t) {
  TXiClientServeur_* t =
      GetBase() ? GetBase()->GetTableDeClasse(TXiClasse::ClasseStatique()) : nullptr;
  s.IdentClasse =
      TraduireNumeroEnIdent(t, m.NumeroClasse, m.NumeroSimulation == 0, GetTable(), AErreur);
}

// --- COMPETENCE.

void TNetCompetence::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentElementPilierDeCompetence", u"NumeroElementPilierDeCompetence",
                    TXiElementPilierDeCompetence::ClasseStatique(), true));
}

// The older record holds the same pillar element field as the current one, so the declaration is
// identical. A change to the memory field name has to be made in both.
void TNetCompetenceAvant21::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentElementPilierDeCompetence", u"NumeroElementPilierDeCompetence",
                    TXiElementPilierDeCompetence::ClasseStatique(), true));
}

// --- CONSEILDECLASSE.

void TNetConseilDeClasse::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentSession", u"NumeroSession", TXiSessionConseil::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentCours", u"NumeroCours", TXiCours::ClasseStatique(), true));
}

// Follows the council to its course and corrects the course's two flags. It acts only for mode 0
// and gives up silently, without reporting an error, when the base, a table or one of the two
// records cannot be obtained.
void TNetConseilDeClasse::ApresModificationTable(int32_t AMode, uint32_t ANumero) {
  // The inherited processing runs first and for every mode; only the course update below is
  // limited to creation.
  TFormeStockeeGenerique::ApresModificationTable(AMode, ANumero);
  if (AMode != 0 || !BaseXiSco()) return;
  TXiConseilDeClasse* LConseils = BaseXiSco()->XiConseilDeClasse();
  TXiCours* LCours = BaseXiSco()->XiCours();
  TypeConseilDeClasse LConseil;
  TypeCours c;
  // The order of the tests matters: the table pointers are checked before use, and the council
  // must be read before its NumeroCours can serve to read the course.
  if (!LConseils || !LCours || !LConseils->Lire(ANumero, LConseil) ||
      !LCours->Lire(LConseil.NumeroCours, c))
    return;
  // Skips the write when the course is already in the wanted state. In the domain and not
  // extracted returns here; in the domain but extracted, or outside the domain, goes on to the
  // update.
  if (c.DansDomaine && !c.EstExtrait) return;
  c.EstExtrait = false;
  c.DansDomaine = true;
  // The whole course record goes back as it was read, with only the two flags changed, so its
  // other fields keep their values.
  LCours->DoModifier(LConseil.NumeroCours, &c);
}

// --- CONTENUDECOURS.

void TNetContenuDeCours::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The category is declared without the final true used for most references of this file, as a
  // content may have none.
  r.push_back(
      RefBD(u"IdentCategorie", u"NumeroCategorie", TXiCategorieCahierDeTexte::ClasseStatique()));
}

// --- CONVOCATIONCONSEIL.

void TNetConvocationConseil::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentConseil", u"NumeroConseil", TXiConseilDeClasse::ClasseStatique(), true));
}

// Translates the person convened by hand, because the table to search depends on the kind stored
// in the same record and a declared reference names a single fixed class.
void TNetConvocationConseil::ApresConversionDepuisNet(const TypeNetConvocationConseil& s,
                                                      TypeConvocationConseil& m,
                                                      IPtr<IErreur>& AErreur, int32_t) {
  // The raw byte is tested before it is cast, so no value above the last known kind reaches the
  // enumeration. Such a value is not reported through AErreur; both the kind and the person in m
  // stay as they were.
  if (s.GenreConvoqueStocke > GCC_AutrePersonnel) return;
  m.GenreConvoque = static_cast<TypeGenreConvocationConseil>(s.GenreConvoqueStocke);
  // GenreConvoque has to be assigned first, since it selects the table here. The person is
  // required whatever the kind.
  m.NumeroConvoque = TraduireIdentEnNumero(
      BaseXiSco() ? BaseXiSco()->GetTableDeGenreConvocationConseil(m.GenreConvoque) : nullptr,
      s.IdentConvoque, true, GetTable(), AErreur);
}

void TNetConvocationConseil::ApresConversionVersNet(const TypeConvocationConseil& m,
                                                    TypeNetConvocationConseil& s,
                                                    IPtr<IErreur>& AErreur, uint32_t, int32_t) {
  // The kind is written even when it is out of range; only the person's identifier is dropped in
  // that case.
  s.GenreConvoqueStocke = static_cast<uint8_t>(m.GenreConvoque);
  // Cleared before the range test so that the early return leaves 0 and not a value already
  // present in s.
  s.IdentConvoque = 0;
  if (m.GenreConvoque > GCC_AutrePersonnel) return;
  s.IdentConvoque = TraduireNumeroEnIdent(
      BaseXiSco() ? BaseXiSco()->GetTableDeGenreConvocationConseil(m.GenreConvoque) : nullptr,
      m.NumeroConvoque, true, GetTable(), AErreur);
}

// --- CORRESPONDANCELIVRETSCOLAIRE, COURSGENANTSESSION.

void TNetCorrespondanceLivretScolaire::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefBD(u"IdentMetaMatiere", u"NumeroMetaMatiere", TXiMetaMatiere::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentService", u"NumeroService", TXiService::ClasseStatique(), true));
  // Subject, service and pupil all carry the final true, so a correspondence is declared with its
  // three links together.
  r.push_back(RefBD(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
}

void TNetCoursGenantSession::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentSession", u"NumeroSession", TXiSessionConseil::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentCours", u"NumeroCours", TXiCours::ClasseStatique(), true));
}

// --- DETACHEMENTCDT.

void TNetDetachementCDT::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), true));
}

// Same reference as the current form: the subject already existed in the older record, and only
// the call domains were added later.
void TNetDetachementCDTAvant2405::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), true));
}

// --- DEVOIR.

namespace {

// Shared by the current test form and the two older ones. AAvecCorrige is true only for the
// current form, because the older records have no IdentFichierExterne field to refer to.
void ReferencesDevoirBD(std::vector<TReferenceStockee>& r, bool AAvecCorrige) {
  r.push_back(RefBD(u"IdentService", u"NumeroService", TXiService::ClasseStatique(), true));
  // The corrected document is optional, hence no final true. Its memory field is
  // NumeroFichierExterneCorrige, not the plain NumeroFichierExterne that the Ident prefix would
  // suggest.
  if (AAvecCorrige)
    r.push_back(RefBD(u"IdentFichierExterne", u"NumeroFichierExterneCorrige",
                      TXiFichierExterne::ClasseStatique()));
}

}  // namespace

void MarquerDevoirLu(TypeDevoir& m, int32_t AMode) {
  // In any other mode the flags already held by m are kept, so re-reading an existing test does
  // not move it in or out of the extractions.
  if (AMode != 0) return;
  m.EstExtraitListe = true;
  m.EstExtraitPeriode = false;
}

void TNetDevoir::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesDevoirBD(r, true);
}
void TNetDevoirAvant24_0_0::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesDevoirBD(r, false);
}
void TNetDevoirAvant23_0_0::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesDevoirBD(r, false);
}

void TNetDevoirAvant24_0_0::ApresConversionDepuisNet(const TypeNetDevoirAvant24_0_0& s,
                                                     TypeDevoir& m, IPtr<IErreur>&, int32_t AMode) {
  // Derives the flag that this older record does not store. A nature of "APSA" gives true and any
  // other, the empty one included, gives false; unlike the extraction flags, it is set whatever
  // the mode.
  m.APSABrevet = s.NatureDevoir == u"APSA";
  MarquerDevoirLu(m, AMode);
}

// Fills the two fields this record lacks with fixed values instead of leaving what m held. The
// stored record is not consulted.
void TNetDevoirAvant23_0_0::ApresConversionDepuisNet(const TypeNetDevoirAvant23_0_0&, TypeDevoir& m,
                                                     IPtr<IErreur>&, int32_t AMode) {
  m.DateOrigine = 0;
  // False even when the nature is "APSA": the rule used by the form before 24 is not applied to
  // these older records.
  m.APSABrevet = false;
  MarquerDevoirLu(m, AMode);
}

// --- DOCUMENTJOINT.

void TNetDocumentJoint::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Only the teacher is declared here. The external file sits inside the nested LienExterne
  // record, so the two hooks below translate it.
  r.push_back(
      RefBD(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique(), true));
}

// Copies the nested link field by field. A bad nature is reported but does not stop the
// conversion: the label, address and file are still taken over.
void TNetDocumentJoint::ApresConversionDepuisNet(const TypeNetDocumentJoint& s,
                                                 TypeDocumentJoint& m, IPtr<IErreur>& AErreur,
                                                 int32_t) {
  const TypeNetLienExterne& l = s.LienExterne;
  // DJ_Fichier is the highest accepted value. Above it the cast is skipped, so m keeps its
  // previous nature, and the message carries the field name and the number found.
  if (l.NatureDocument <= DJ_Fichier)
    m.LienExterne.NatureDocument = static_cast<TypeNatureLienExterne>(l.NatureDocument);
  else
    ErreurConversionLecture(AErreur,
                            Format(u"%s : valeur hors limites %d",
                                   {UString(u"NatureDocument"), int32_t{l.NatureDocument}}));
  m.LienExterne.LibellePublie = l.LibellePublie;
  m.LienExterne.AdressePhysique = l.AdressePhysique;
  TXiClientServeur_* t =
      GetBase() ? GetBase()->GetTableDeClasse(TXiFichierExterne::ClasseStatique()) : nullptr;
  // The false makes the file optional, so a link that has only an address can be read.
  m.LienExterne.NumeroFichierExterne =
      TraduireIdentEnNumero(t, l.IdentFichierExterne, false, GetTable(), AErreur);
}

// Rebuilds the nested link from memory with the same optional file rule as the reading. The nature
// is written without a range test; the check takes place when the record is read.
void TNetDocumentJoint::ApresConversionVersNet(const TypeDocumentJoint& m, TypeNetDocumentJoint& s,
                                               IPtr<IErreur>& AErreur, uint32_t, int32_t) {
  TypeNetLienExterne& l = s.LienExterne;
  l.NatureDocument = static_cast<uint16_t>(m.LienExterne.NatureDocument);
  l.LibellePublie = m.LienExterne.LibellePublie;
  l.AdressePhysique = m.LienExterne.AdressePhysique;
  TXiClientServeur_* t =
      GetBase() ? GetBase()->GetTableDeClasse(TXiFichierExterne::ClasseStatique()) : nullptr;
  l.IdentFichierExterne =
      TraduireNumeroEnIdent(t, m.LienExterne.NumeroFichierExterne, false, GetTable(), AErreur);
}

// --- DOSSIERPROGRESSION, ECTSELEVE, ELEMENTPILIERDECOMPETENCE,
// ENSEIGNEMENTLIVRETSCOLAIRE.

void TNetDossierProgression::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(
      RefBD(u"IdentProgression", u"NumeroProgression", TXiProgression::ClasseStatique(), true));
}

void TNetECTSEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  // The period and service are not stored separately: the credit points at the relation that joins
  // them, and so depends on that record as well as on the pupil.
  r.push_back(RefBD(u"IdentRelationPeriodeNotationService", u"NumeroRelationPeriodeNotationService",
                    TXiRelationPeriodeNotationService::ClasseStatique(), true));
}

void TNetElementPilierDeCompetence::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // An element hangs from both a pillar and a level, and the competences above refer to it in
  // turn.
  r.push_back(RefBD(u"IdentPilierDeCompetence", u"NumeroPilierDeCompetence",
                    TXiPilierDeCompetence::ClasseStatique(), true));
  r.push_back(RefBD(u"IdentPalier", u"NumeroPalier", TXiPalier::ClasseStatique(), true));
}

void TNetEnseignementLivretScolaire::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(RefBD(u"IdentFiliere", u"NumeroFiliere", TXiFiliere::ClasseStatique(), true));
  r.push_back(
      RefBD(u"IdentMetaMatiere", u"NumeroMetaMatiere", TXiMetaMatiere::ClasseStatique(), true));
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationClasseHistorique() {
  // The declaration is built on the first call and the same object is returned afterwards. As a
  // function-local static its initialisation is thread-safe, and the reference stays valid until
  // static objects are destroyed at exit.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CLASSEHISTORIQUE", &TXiClasseHistorique::ClasseStatique(),
                    &ConstruireForme<TNetClasseHistorique>, KDepuisBDHistoriques);
  return d;
}

const TDeclarationTableStockee& DeclarationCoefficientGeneral() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"COEFFICIENTGENERAL", &TXiCoefficientGeneral::ClasseStatique(),
                    &ConstruireForme<TNetCoefficientGeneral>, KDepuisBD2_20NebrixKiv);
  return d;
}

const TDeclarationTableStockee& DeclarationCompetence() {
  // The lambda lets the declaration be completed with its older form before it becomes the
  // constant static; FormesAnciennes could not be assigned afterwards.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"COMPETENCE", &TXiCompetence::ClasseStatique(),
                      &ConstruireForme<TNetCompetence>, KDepuisBDCompetences);
    // Ties version 21 to the form for records that lack IdLPC.
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetCompetenceAvant21>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationConseilDeClasse() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CONSEILDECLASSE", &TXiConseilDeClasse::ClasseStatique(),
                    &ConstruireForme<TNetConseilDeClasse>, KDepuisBD2_20NebrixMalvero);
  return d;
}

const TDeclarationTableStockee& DeclarationContenuDeCours() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CONTENUDECOURS", &TXiContenuDeCours::ClasseStatique(),
                    &ConstruireForme<TNetContenuDeCours>, DepuisTousBD2(TypeVersion{20, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationConvocationConseil() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CONVOCATIONCONSEIL", &TXiConvocationConseil::ClasseStatique(),
                    &ConstruireForme<TNetConvocationConseil>, KDepuisBD2_20NebrixMalvero);
  return d;
}

const TDeclarationTableStockee& DeclarationCorrespondanceLivretScolaire() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"CORRESPONDANCELIVRETSCOLAIRE", &TXiCorrespondanceLivretScolaire::ClasseStatique(),
      &ConstruireForme<TNetCorrespondanceLivretScolaire>, DepuisTousBD2(TypeVersion{23, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationCoursGenantSession() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"COURSGENANTSESSION", &TXiCoursGenantSession::ClasseStatique(),
                    &ConstruireForme<TNetCoursGenantSession>, KDepuisBD2_20NebrixMalvero);
  return d;
}

const TDeclarationTableStockee& DeclarationDetachementCDT() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"DETACHEMENTCDT", &TXiDetachementCDT::ClasseStatique(),
        &ConstruireForme<TNetDetachementCDT>, DepuisTousBD2(TypeVersion{24, 0, 0, 0}));
    r.FormesAnciennes = {{TypeVersion{24, 0, 5, 0}, &ConstruireForme<TNetDetachementCDTAvant2405>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationDevoir() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"DEVOIR", &TXiDevoir::ClasseStatique(), &ConstruireForme<TNetDevoir>,
                      KDepuisBD2_20NebrixKiv);
    // The older forms are listed by ascending version, 23 before 24. The record tied to 23 lacks
    // DateOrigine and the three newest fields; the one tied to 24 lacks only those three.
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetDevoirAvant23_0_0>},
                         {TypeVersion{24}, &ConstruireForme<TNetDevoirAvant24_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationDocumentJoint() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DOCUMENTJOINT", &TXiDocumentJoint::ClasseStatique(),
                    &ConstruireForme<TNetDocumentJoint>, KDepuisBD2_20NebrixKiv);
  return d;
}

const TDeclarationTableStockee& DeclarationDossierProgression() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"DOSSIERPROGRESSION", &TXiDossierProgression::ClasseStatique(),
      &ConstruireForme<TNetDossierProgression>, DepuisTousBD2(TypeVersion{20, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationECTSEleve() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"ECTSELEVE", &TXiECTSEleve::ClasseStatique(), &ConstruireForme<TNetECTSEleve>,
                    DepuisTousBD2(TypeVersion{21, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationElementPilierDeCompetence() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"ELEMENTPILIERDECOMPETENCE", &TXiElementPilierDeCompetence::ClasseStatique(),
                    &ConstruireForme<TNetElementPilierDeCompetence>, KDepuisBDCompetences);
  return d;
}

const TDeclarationTableStockee& DeclarationEleveHistorique() {
  // Takes the same start versions as CLASSEHISTORIQUE, and like it has no older form.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"ELEVEHISTORIQUE", &TXiEleveHistorique::ClasseStatique(),
                    &ConstruireForme<TNetEleveHistorique>, KDepuisBDHistoriques);
  return d;
}

const TDeclarationTableStockee& DeclarationEnseignementLivretScolaire() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"ENSEIGNEMENTLIVRETSCOLAIRE", &TXiEnseignementLivretScolaire::ClasseStatique(),
      &ConstruireForme<TNetEnseignementLivretScolaire>, DepuisTousBD2(TypeVersion{23, 0, 0, 0}));
  return d;
}

}  // namespace tessaron
