// The subjects service of a base (IServiceMatiere), called by the clients,
// by the initial-record creator of the subjects table, by the meta-subjects
// service and by the base's patchers. A subject created without a
// meta-subject gets the one its label gives (the normalised label through
// the service's dictionary, the meta-subject of that label found with case
// and accents ignored or created), and gives its colour to it. The two
// predefined subjects are found by their origin, else adopted by label and
// code, else created. A new group size or discipline is carried to the
// subject-MEF relations that followed the old one; a new meta-subject
// carries the levels' links, the teachers' averages, the history records,
// the annual appreciations and the exam subjects of the pupils over.
// The services of later subsystems are asked for only when there is
// something to hand them ("Service non recensé" otherwise, the operation
// undone). Rights are checked at dispatch. Main thread only.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/CumulsProfesseur.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/structure/MatiereRegles.h"
#include "school/structure/SuppressionMatiere.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_matiere {

// The first two labels do more than name a subject: ChercherOuCreerMatierePredefinie derives the
// code from them and searches the table by them. Changing one changes which existing subject is
// adopted while no subject carries the origin yet; a subject already found by its origin is not
// affected.
TS_RESOURCESTRING(RS_LibelleMatiereNonDesignee, u"Matière non désignée");
TS_RESOURCESTRING(RS_LibelleMatiereReservationSalle, u"Réservation de salle");
TS_RESOURCESTRING(RS_LibelleSousMatiereEcrit, u"Écrit");
TS_RESOURCESTRING(RS_LibelleSousMatiereOral, u"Oral");

// These three table descriptors are passed by address to the declaration at the end: the first as
// the service's own table, the other two for the link checks on the meta-subject and discipline
// parameters.
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;

// The cast is unchecked, so this is for hooks of operations on the subjects table only. In a hook
// that runs before the write it gives the new values, while XiMatiere()->Article(a.Numero) still
// gives the stored ones; the relation hooks below depend on that difference.
TypeMatiere& Matiere(TAppelDeclare& a) {
  return *static_cast<TypeMatiere*>(a.Enregistrement);
}

// --- The default meta-subject.

// The dictionary from normalised labels to meta-subject labels: filled on
// first use from the program's folder, kept for the life of the process
// (the file lies beside the program, the same for every base).
const std::map<UString, UString>& DictMatieres() {
  // A static local is initialised once, at the first call, and the reference returned stays valid
  // until the process ends. If the initialiser throws, nothing is kept and the next call tries
  // again.
  static const std::map<UString, UString> LDictionnaire = [] {
    std::string LProgramme;
    // A failed read may have left something in the string, so it is cleared before it is handed on
    // as the program's path.
    if (!SystemeFichiers().LireLien("/proc/self/exe", LProgramme)) LProgramme.clear();
    return RemplirDictMatieres(LProgramme, LecteurMatieresDbf());
  }();
  return LDictionnaire;
}

// The dictionary is keyed by normalised labels, so the label must go through
// NormaliserLibelleMatiere before the lookup. A label the dictionary does not know is not an
// error: its normalised form becomes the meta-subject's label, and two spellings that normalise
// alike therefore share one meta-subject.
UString LibelleMetaMatiereParDefaut(UStringView ALibelle) {
  const std::map<UString, UString>& d = DictMatieres();
  UString k = NormaliserLibelleMatiere(ALibelle);
  auto i = d.find(k);
  return i != d.end() ? i->second : k;
}

// The result comes back by number, and the meta-subject is created on the way when the search
// finds none, so calling this can write to the base. Both callers, ChoisirMetaMatiere and
// AffecterMetaMatiereParDefaut, pass the label and the origin of the subject.
uint32_t MetaMatiereParDefaut(TBaseXiSco* B, UStringView ALibelle,
                              TypeOrigineCreationMatiere AOrigine) {
  IPtr<IServiceMetaMatiere> s = ServiceRequis<IServiceMetaMatiere>(B);
  uint32_t n = 0;
  // The predefined origins win over the label: both kinds of subject share the one not-designated
  // meta-subject, and the dictionary is not consulted for them.
  if (AOrigine == OCMa_Util_NonDesignee || AOrigine == OCMa_Util_ReservationSalle) {
    s->ChercherOuCreerNonDesignee(n);
    return n;
  }
  // The label is trimmed before it is normalised, so outer spaces do not lead to a second
  // meta-subject.
  const UString t = LibelleMetaMatiereParDefaut(Rogner(ALibelle));
  n = B->XiMetaMatiere()->ChercherMetaMatiere(t, true);
  // The colour given here is a placeholder of 0. When the subject comes from Creer, ApresCreer
  // then gives the subject's own colour to the meta-subject.
  if (n == 0) s->Creer(t, UString(), 0, n);
  return n;
}

// The zero test comes first because 0 means no meta-subject and has no record to ask about. Any of
// the three language ranks is enough.
bool EstMetaMatiereLangueVivante(TBaseXiSco* B, uint32_t AMetaMatiere) {
  TXiMetaMatiere* t = B->XiMetaMatiere();
  return AMetaMatiere != 0 &&
         (t->EstLV1(AMetaMatiere) || t->EstLV2(AMetaMatiere) || t->EstLV3(AMetaMatiere));
}

// A creation: the meta-subject of the label when none is given.
void ChoisirMetaMatiere(TAppelDeclare& a) {
  TypeMatiere& m = Matiere(a);
  // A meta-subject chosen by the caller is kept, and so is the language mark that came with it:
  // EstLVE is computed only when the meta-subject is chosen here. The empty subject stays without
  // a meta-subject.
  if (m.NumeroMetaMatiere != 0 || TXiMatiere::EstMatiereVide(m)) return;
  // This hook runs before the write, so both assignments change the record about to be stored and
  // no second modification is needed.
  m.NumeroMetaMatiere = MetaMatiereParDefaut(a.Base, m.Libelle, m.OrigineCreation);
  m.EstLVE = EstMetaMatiereLangueVivante(a.Base, m.NumeroMetaMatiere);
}

// The pupils registered for an exam that holds the meta-subject (for Latin,
// Greek and the regional language, an exam holding one of the three), and
// the meta-subject their relations take.
void LierElevesDesExamens(TBaseXiSco* B, uint32_t AMatiere, uint32_t AMetaMatiere) {
  if (AMetaMatiere == 0) return;
  TXiMetaMatiere* tm = B->XiMetaMatiere();
  // Latin, Greek and the regional language count as one choice for the exams. The flag widens the
  // search below and also changes the meta-subject written to the pupils' relations.
  const bool LTrio = tm->EstLatinGrecOuLangueRegionale(AMetaMatiere);
  // One exam may hold several of the three meta-subjects; the set keeps it once and makes the test
  // on each pupil quick.
  std::set<uint32_t> LExamens;
  TXiRelationExamenScolaireMetaMatiere* tr = B->XiRelationExamenScolaireMetaMatiere();
  for (uint32_t n : tr->GetNumerosArticles()) {
    const TypeRelationExamenScolaireMetaMatiere& r = tr->Article(n);
    // An exact match is enough. The wider match first checks that the relation's meta-subject
    // still exists, since it reads that record to classify it.
    if (r.NumeroMetaMatiere == AMetaMatiere ||
        (LTrio && tm->ArticleExiste(r.NumeroMetaMatiere) &&
         tm->EstLatinGrecOuLangueRegionale(r.NumeroMetaMatiere)))
      LExamens.insert(r.NumeroExamenScolaire);
  }
  if (LExamens.empty()) return;
  std::vector<uint32_t> LEleves;
  TXiEleve* te = B->XiEleve();
  // Pupils are matched through the exam number on their own record, so the whole pupils table is
  // read; the return above spares that when no exam is concerned.
  for (uint32_t e : te->GetNumerosArticles())
    if (LExamens.contains(te->Article(e).NumeroExamenScolaire)) LEleves.push_back(e);
  if (LEleves.empty()) return;
  // For the three grouped meta-subjects the relation is stored under Latin's number, whichever was
  // given. A subject moved to Greek thus makes relations that name Latin as meta-subject and the
  // Greek subject as subject; for mathematics both would be its own.
  const uint32_t M = LTrio ? tm->GetNumeroLatin() : AMetaMatiere;
  ServiceRequis<IServiceRelationMetaMatiereEleve>(B)->CreerTableauPourTableauEleve(
      LEleves, M, 0, AMatiere, OOT_AnnulerSiErreur);
}

// --- Creations.

void InitialiserContraintes(TAppelDeclare& a) {
  // The subject's number is passed twice, so the constraint is between the subject and itself.
  // This has to wait until after the creation, as it refers to the number the new subject
  // received. Both creation operations declare the parameter read here.
  if (Parametre<bool>(a, u"AAvecInitContraintes"))
    ServiceRequis<IServiceContrainteMatiereClasse>(a.Base)->Initialiser(a.Numero, a.Numero,
                                                                        MemeJournee);
}

// After Creer: the constraints, then, for a subject that is not empty, its
// default sub-subjects, its colour to its meta-subject and the pupils of
// the exams of its meta-subject.
void ApresCreer(TAppelDeclare& a) {
  // The constraints come before the empty-subject test, so they are set for an empty subject too
  // when the caller asks for them; everything after the test is skipped for it.
  InitialiserContraintes(a);
  TBaseXiSco* B = a.Base;
  const TypeMatiere& m = Matiere(a);
  if (TXiMatiere::EstMatiereVide(m)) return;
  // Only Creer declares this parameter, which is why CreerSurModele uses InitialiserContraintes
  // alone as its hook and not this method.
  if (Parametre<bool>(a, u"AAvecSousMatieresParDefaut")) {
    IPtr<IServiceSousMatiere> s = ServiceRequis<IServiceSousMatiere>(B);
    // Creer needs a variable for the number it gives; the same one serves both calls because the
    // numbers are not used afterwards.
    uint32_t n = 0;
    s->Creer(a.Numero, Charger(RS_LibelleSousMatiereEcrit), n);
    s->Creer(a.Numero, Charger(RS_LibelleSousMatiereOral), n);
  }
  // The not-designated meta-subject is shared by unrelated subjects, so it is left out: otherwise
  // it would take the colour of whichever subject was created last.
  if (m.NumeroMetaMatiere != 0 && m.NumeroMetaMatiere != B->XiMetaMatiere()->GetNumeroNonDesignee())
    ServiceRequis<IServiceMetaMatiere>(B)->ModifierCouleur(m.NumeroMetaMatiere, m.CouleurMatiere);
  LierElevesDesExamens(B, a.Numero, m.NumeroMetaMatiere);
}

// --- Values that relations follow.

template <uint32_t TypeMatiere::*ChampMatiere, uint32_t TypeRelationMatiereMEF::*ChampRelation>
std::vector<uint32_t> RelationsQuiSuivent(TAppelDeclare& a) {
  // This must run before the subject is written, because the old value is read from the table. A
  // relation follows the subject only while it holds that same value: if the subject goes from 24
  // to 30 and its relations hold 24, 24 and 18, the first two are returned and the 18, set apart
  // for its MEF, is left alone.
  const uint32_t LAncien = a.Base->XiMatiere()->Article(a.Numero).*ChampMatiere;
  std::vector<uint32_t> r;
  TXiRelationMatiereMEF* t = a.Base->XiRelationMatiereMEF();
  for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroMatiere", a.Numero))
    if (t->Article(n).*ChampRelation == LAncien) r.push_back(n);
  return r;
}

// The relations are changed before the subject itself, while the old size can still be read. The
// method handles the one subject a.Numero, and both the single and the array operation use it.
// With no relation to change the relations' service is not requested.
void EffectifAuxRelations(TAppelDeclare& a) {
  const auto l = RelationsQuiSuivent<&TypeMatiere::EffectifParGroupe,
                                     &TypeRelationMatiereMEF::EffectifParGroupe>(a);
  if (!l.empty())
    ServiceRequis<IServiceRelationMatiereMEF>(a.Base)->ModifierEffectifParGroupeTableau(
        l, Matiere(a).EffectifParGroupe, OOT_AnnulerSiErreur);
}

// The subject-MEF relations, then those of the subject's PRV structures,
// that had the old discipline.
void DisciplineAuxRelations(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // This is the value about to be stored; the old one is read from the table further down, which
  // works because the subject has not been written yet.
  const uint32_t LNouvelle = Matiere(a).NumeroDiscipline;
  const auto l = RelationsQuiSuivent<&TypeMatiere::NumeroDiscipline,
                                     &TypeRelationMatiereMEF::NumeroDiscipline>(a);
  if (!l.empty())
    ServiceRequis<IServiceRelationMatiereMEF>(B)->ModifierDisciplineTableau(l, LNouvelle,
                                                                            OOT_AnnulerSiErreur);
  // Read again here because RelationsQuiSuivent keeps the old value to itself. It is still the old
  // discipline, as the relations just changed are other records.
  const uint32_t LAncienne = B->XiMatiere()->Article(a.Numero).NumeroDiscipline;
  TXiRelationDisciplineStructurePRV* t = B->XiRelationDisciplineStructurePRV();
  // The PRV relations do not name the subject: they are reached in two steps, from the subject to
  // its structures and from each structure to its discipline relations. A relation whose
  // discipline was set to something else is not touched.
  for (uint32_t p : ArticlesDontChampVaut(B->XiStructurePRV(), u"NumeroMatiere", a.Numero)) {
    std::vector<uint32_t> r;
    for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroStructure", p))
      if (t->Article(n).NumeroDiscipline == LAncienne) r.push_back(n);
    // The service is called once for each structure that has relations to change, so
    // OOT_AnnulerSiErreur applies to the relations of one structure at a time.
    if (!r.empty())
      ServiceRequis<IServiceRelationDisciplineStructurePRV>(B)->ModifierDisciplineTableau(
          r, LNouvelle, OOT_AnnulerSiErreur);
  }
}

// Declared as a replacement, so the hook does the whole operation itself: the check that the
// record may be modified, the read, and the write. Both values go in one Modifier, so the table
// does not pass through a state with the new code and the old label.
void ModifierCodeEtLibelle(TAppelDeclare& a) {
  TXiMatiere* t = a.Base->XiMatiere();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeMatiere m;
  t->LireExistant(a.Numero, m);
  m.Code = Parametre<UString>(a, u"ACode");
  m.Libelle = Parametre<UString>(a, u"ALibelle");
  t->Modifier(a.Numero, m);
}

// The mark is written first, then the competence relations are told of the change with the old and
// new values. The old value must be kept in a variable beforehand, because after the write the
// table only knows the new one.
void ModifierEstLVE(TAppelDeclare& a) {
  TXiMatiere* t = a.Base->XiMatiere();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeMatiere m;
  t->LireExistant(a.Numero, m);
  const bool LAncien = m.EstLVE;
  m.EstLVE = Parametre<bool>(a, u"AEstLVE");
  t->Modifier(a.Numero, m);
  ServiceRequis<IServiceRelationElevePilierDeCompetence>(a.Base)->AjouterLVESurChangementStickerLVE(
      a.Numero, LAncien, m.EstLVE);
}

// --- The meta-subject change.

// The level of a grading service: its class's, else its group's; 0 when
// unknown.
uint32_t NiveauDuService(TBaseXiSco* B, const TypeService& s) {
  // The class has priority. A class number without a record falls through to the group, but an
  // existing class settles the answer even when its level is 0. Callers treat 0 as a service to
  // leave out.
  if (s.NumeroClasse != 0 && B->XiClasse()->ArticleExiste(s.NumeroClasse))
    return B->XiClasse()->Article(s.NumeroClasse).NumeroNiveau;
  if (s.NumeroGroupe != 0 && B->XiGroupe()->ArticleExiste(s.NumeroGroupe))
    return B->XiGroupe()->Article(s.NumeroGroupe).NumeroNiveau;
  return 0;
}

// The subject services of the subject.
std::vector<uint32_t> ServicesDeMatiere(TBaseXiSco* B, uint32_t AMatiere) {
  std::vector<uint32_t> r;
  TXiService* t = B->XiService();
  // Services of other kinds can carry the same subject number; only those of kind GS_Matiere count
  // for the levels, the averages and the appreciations.
  for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroMatiere", AMatiere))
    if (t->Article(n).GenreService == GS_Matiere) r.push_back(n);
  return r;
}

// Returns the number of the first relation that links the two, or 0 when there is none. Callers
// use 0 both as the answer to whether the link exists and as the sign that there is nothing to
// delete.
uint32_t RelationNiveau(TBaseXiSco* B, uint32_t ANiveau, uint32_t AMetaMatiere) {
  TXiRelationNiveauMetaMatiere* t = B->XiRelationNiveauMetaMatiere();
  for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroMetaMatiere", AMetaMatiere))
    if (t->Article(n).NumeroNiveau == ANiveau) return n;
  return 0;
}

// Moves the level links from the old meta-subject O to the new one N, either of which may be 0.
// The subject must already be stored with N: the list of O's subjects then no longer holds it, and
// R gives the levels O still needs for its other subjects.
void ReporterNiveaux(TBaseXiSco* B, uint32_t AMatiere, uint32_t O, uint32_t N) {
  std::set<uint32_t> S;
  // Levels of 0 are dropped here, so a service whose level cannot be found creates no link.
  for (uint32_t s : ServicesDeMatiere(B, AMatiere))
    if (uint32_t v = NiveauDuService(B, B->XiService()->Article(s))) S.insert(v);
  if (S.empty()) return;
  std::set<uint32_t> R;
  if (O != 0)
    for (uint32_t m : B->XiMatiere()->ListerMatieresDeMetaMatiere(O))
      for (uint32_t s : ServicesDeMatiere(B, m))
        if (uint32_t v = NiveauDuService(B, B->XiService()->Article(s))) R.insert(v);
  // With S = {3, 4} and R = {4}, O loses its link to level 3 and keeps the one to level 4, while N
  // gains whichever of the two links it lacks. If O and N are the same, the subject is still in
  // O's list, R covers S and nothing is deleted.
  for (uint32_t v : S) {
    if (O != 0 && !R.contains(v))
      if (uint32_t r = RelationNiveau(B, v, O))
        ServiceRequis<IServiceRelationNiveauMetaMatiere>(B)->Supprimer(r);
    if (N != 0 && RelationNiveau(B, v, N) == 0) {
      uint32_t LCree = 0;
      ServiceRequis<IServiceRelationNiveauMetaMatiere>(B)->AffecterNiveauALaMetaMatiere(v, N,
                                                                                        LCree);
    }
  }
}

// A teacher's average is identified by teacher, meta-subject and level together; 0 means that the
// combination has no relation yet.
uint32_t RelationProf(TBaseXiSco* B, uint32_t AProf, uint32_t AMetaMatiere, uint32_t ANiveau) {
  TXiRelationProfMetaMatiere* t = B->XiRelationProfMetaMatiere();
  for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroProfesseur", AProf)) {
    const TypeRelationProfMetaMatiere& r = t->Article(n);
    if (r.NumeroMetaMatiere == AMetaMatiere && r.NumeroNiveau == ANiveau) return n;
  }
  return 0;
}

// The teachers' averages of the old and the new meta-subject at the levels
// of the subject's services: zeroed (the new ones made), then summed again
// from the assessments of the services they cover; a relation no service
// covers any more goes.
void RecalculerRelationsProfMetaMatiere(TBaseXiSco* B, uint32_t AMatiere, uint32_t O, uint32_t N) {
  // Like ReporterNiveaux, this needs the subject already stored with N, because the services a
  // relation covers are found through the current meta-subject of their subject. It works in two
  // passes: the first zeroes or creates the relations concerned, the second sums them again.
  TXiService* ts = B->XiService();
  TXiRelationProfMetaMatiere* tr = B->XiRelationProfMetaMatiere();
  const std::vector<uint32_t> LServices = ServicesDeMatiere(B, AMatiere);
  if (LServices.empty()) return;
  // The sums are wrong between the zeroing and the end of the second pass, so both sit in one
  // transaction that Valider closes at the very end. An exception on the way leaves without
  // validating.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  IPtr<IServiceRelationProfMetaMatiere> s = ServiceRequis<IServiceRelationProfMetaMatiere>(B);
  // Only the four sums are reset; the teacher, meta-subject and level that identify the relation
  // stay as they are. The record is copied so that the change goes through the service.
  auto Zero = [&](uint32_t n) {
    TypeRelationProfMetaMatiere r = tr->Article(n);
    r.Moyennes = r.EcartsSup = r.EcartsInf = r.Coefficients = 0;
    s->Modifier(n, r);
  };
  // Several services can lead to the same relation. The set makes sure it is summed once, since a
  // second summing would double its values; zeroing it twice does no harm, as no sum starts before
  // this loop ends.
  std::set<uint32_t> LTouchees;
  for (uint32_t n : LServices) {
    const TypeService& v = ts->Article(n);
    const uint32_t LNiveau = NiveauDuService(B, v);
    if (LNiveau == 0) continue;
    if (O != 0)
      if (uint32_t r = RelationProf(B, v.NumeroProfesseur, O, LNiveau)) {
        Zero(r);
        LTouchees.insert(r);
      }
    if (N == 0) continue;
    uint32_t r = RelationProf(B, v.NumeroProfesseur, N, LNiveau);
    if (r != 0)
      Zero(r);
    else
      s->Creer(v.NumeroProfesseur, N, LNiveau, r);
    if (r != 0) LTouchees.insert(r);
  }
  TXiDevoir* td = B->XiDevoir();
  for (uint32_t r : LTouchees) {
    if (!tr->ArticleExiste(r)) continue;
    // A copy, not a reference: the relation is modified or deleted below while its teacher, level
    // and meta-subject are being used.
    const TypeRelationProfMetaMatiere p = tr->Article(r);
    std::vector<uint32_t> LCouverts;
    // All the teacher's services are looked at, not just those of the moved subject. If the
    // teacher has two subjects under the same meta-subject at one level, the relation was zeroed
    // for both and has to be rebuilt from both.
    for (uint32_t n : ArticlesDontChampVaut(ts, u"NumeroProfesseur", p.NumeroProfesseur)) {
      const TypeService& v = ts->Article(n);
      if (v.GenreService == GS_Matiere && NiveauDuService(B, v) == p.NumeroNiveau &&
          B->XiMatiere()->GetNumeroMetaMatiere(v.NumeroMatiere) == p.NumeroMetaMatiere)
        LCouverts.push_back(n);
    }
    // This is usually the old meta-subject's relation after its last subject has left. It would
    // otherwise remain with zero sums.
    if (LCouverts.empty()) {
      s->Supprimer(r);
      continue;
    }
    // Each assessment with an average adds its share, weighted by its
    // coefficient, as the grading services keep it; one without adds
    // nothing.
    for (uint32_t n : LCouverts)
      for (uint32_t d : ArticlesDontChampVaut(td, u"NumeroService", n)) {
        const TypeDevoir& x = td->Article(d);
        if (!note::EstUneNote(x.Moyenne)) continue;
        // The relation is read again for each assessment because the previous turn stored its
        // partial sum there. Using the copy p instead would lose every share but the last.
        TypeRelationProfMetaMatiere q = tr->Article(r);
        note::AjouterPartDevoir(q, {x.Moyenne, x.EcartSup, x.EcartInf}, x.Coefficient);
        s->Modifier(r, q);
      }
  }
  LPortee.Valider();
}

// The history records keep their own copy of the meta-subject, so each one of the subject is
// rewritten with N, even when N is 0. The service is requested only once there is a record to
// change.
void ReporterMetaMatiereSurHistoriques(TBaseXiSco* B, uint32_t AMatiere, uint32_t N) {
  const auto l = ArticlesDontChampVaut(B->XiHistorique(), u"NumeroMatiere", AMatiere);
  if (l.empty()) return;
  IPtr<IServiceHistorique> s = ServiceRequis<IServiceHistorique>(B);
  for (uint32_t n : l) s->ModifierNumeroMetaMatiere(n, N);
}

// An appreciation moves to the new meta-subject, or merges into the one of
// the same pupil, level and service already there (moved text first).
void ReporterAppreciations(TBaseXiSco* B, uint32_t AMatiere, uint32_t N) {
  TXiAppreciationAnnuelle* t = B->XiAppreciationAnnuelle();
  for (uint32_t v : ServicesDeMatiere(B, AMatiere)) {
    // This list is fixed when the loop starts, while the body deletes appreciations; that is why
    // each number is checked again before it is read.
    for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroService", v)) {
      if (!t->ArticleExiste(n)) continue;
      TypeAppreciationAnnuelle a = t->Article(n);
      // An appreciation already under the new meta-subject stays as it is and serves as the target
      // for the others.
      if (a.NumeroMetaMatiere == N) continue;
      uint32_t LExistante = 0;
      // The search is made again for each appreciation, so one moved a moment ago is found too.
      // Two appreciations of the same pupil, level and service under different old meta-subjects
      // end as one: the first moves, the second merges into it.
      for (uint32_t k : ArticlesDontChampVaut(t, u"NumeroService", v)) {
        const TypeAppreciationAnnuelle& x = t->Article(k);
        if (k != n && x.NumeroEleve == a.NumeroEleve && x.NumeroNiveau == a.NumeroNiveau &&
            x.NumeroMetaMatiere == N) {
          LExistante = k;
          break;
        }
      }
      IPtr<IServiceAppreciationAnnuelle> s = ServiceRequis<IServiceAppreciationAnnuelle>(B);
      if (LExistante == 0) {
        a.NumeroMetaMatiere = N;
        s->Modifier(n, a);
        continue;
      }
      // The kept text is copied before it is rewritten. Moving "Bon travail" onto "Participe peu"
      // gives the two on separate lines in that order; identical texts are not doubled.
      const UString LExistant = t->Article(LExistante).Libelle;
      if (a.Libelle != LExistant) s->ModifierLibelle(LExistante, a.Libelle + u"\r\n" + LExistant);
      // The moved appreciation is deleted only after its text has been added to the other, so a
      // failure of that change does not lose the text.
      s->Supprimer(n);
    }
  }
}

// The order matters. The subject is stored first, as the steps on levels and averages read its new
// meta-subject from the table; O and the old language mark are saved before that, since the write
// replaces them.
void ModifierMetaMatiere(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiMatiere* t = B->XiMatiere();
  const uint32_t N = Parametre<uint32_t>(a, u"ANumeroMetaMatiere");
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeMatiere m;
  t->LireExistant(a.Numero, m);
  const uint32_t O = m.NumeroMetaMatiere;
  const bool LAncienLVE = m.EstLVE;
  m.NumeroMetaMatiere = N;
  // The new meta-subject can set the language mark but not remove it: a subject going from a
  // language to mathematics keeps its mark until ModifierEstLVE changes it.
  if (!m.EstLVE) m.EstLVE = EstMetaMatiereLangueVivante(B, N);
  t->Modifier(a.Numero, m);
  ReporterNiveaux(B, a.Numero, O, N);
  RecalculerRelationsProfMetaMatiere(B, a.Numero, O, N);
  ReporterMetaMatiereSurHistoriques(B, a.Numero, N);
  ReporterAppreciations(B, a.Numero, N);
  // The pupils' relations for the subject belong to the old meta-subject and all go. This must
  // precede LierElevesDesExamens, which makes the new ones; the other way round, those just made
  // would be deleted.
  if (auto l = ArticlesDontChampVaut(B->XiRelationMetaMatiereEleve(), u"NumeroMatiere", a.Numero);
      !l.empty())
    ServiceRequis<IServiceRelationMetaMatiereEleve>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  LierElevesDesExamens(B, a.Numero, N);
  // The competence relations are told only of a real change, which here can only be from unmarked
  // to marked.
  if (LAncienLVE != m.EstLVE)
    ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)->AjouterLVESurChangementStickerLVE(
        a.Numero, LAncienLVE, m.EstLVE);
}

// The change goes through the service rather than by writing the field, so that links, averages,
// history and appreciations follow as in any change of meta-subject.
void AffecterMetaMatiereParDefaut(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiMatiere* t = B->XiMatiere();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  const TypeMatiere m = t->Article(a.Numero);
  ServiceRequis<IServiceMatiere>(B)->ModifierMetaMatiere(
      a.Numero, MetaMatiereParDefaut(B, m.Libelle, m.OrigineCreation));
  // Cleaning comes last: the change may leave the old meta-subject without a subject, and a
  // default one created just above would have none before the change. With OOT_ContinuerSiErreur,
  // one that cannot be deleted does not stop the others.
  ServiceRequis<IServiceMetaMatiere>(B)->SupprimerInutilisees(OOT_ContinuerSiErreur);
}

// --- The methods outside the pattern.

class TMethodesMatiere : public TObjetInterfacable, public TNonApplicable_IServiceMatiere {
 public:
  // Holds only the methods that do not fit the declared pattern of one operation on one record;
  // TNonApplicable_IServiceMatiere supplies the rest of the interface. To change subjects these
  // methods call the service itself, so the declared hooks run.
  TS_CLASSE(TMethodesMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceMatiere)
  explicit TMethodesMatiere(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void ChercherOuCreerNonDesignee(uint32_t& ANumeroCree) override {
    ANumeroCree = ChercherOuCreerMatierePredefinie(OCMa_Util_NonDesignee,
                                                   Charger(RS_LibelleMatiereNonDesignee));
  }
  void ChercherOuCreerReservationSalle(uint32_t& ANumeroCree) override {
    ANumeroCree = ChercherOuCreerMatierePredefinie(OCMa_Util_ReservationSalle,
                                                   Charger(RS_LibelleMatiereReservationSalle));
  }
  // Every subject but the empty one, which the table keeps.
  IPtr<IResultat> SupprimerToutes(const TypesForcageDonneesBloquantesSR& ADonneesBloquantesAForcer,
                                  const TypeEnsembleStatut& AForcerSuppressionCoursDeStatut,
                                  const TypeOptionOperationTableau& AOption) override {
    // The numbers are gathered before anything is deleted, so the table is not walked while it
    // shrinks. PeutSupprimer leaves out what the table must keep, which would otherwise be sent to
    // the deletion with the rest.
    TXiMatiere* t = FBase->XiMatiere();
    std::vector<uint32_t> l;
    for (uint32_t n : t->GetNumerosArticles())
      if (t->PeutSupprimer(n)) l.push_back(n);
    return ServiceRequis<IServiceMatiere>(FBase)->SupprimerTableau(
        l, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut, AOption);
  }

 private:
  uint32_t ChercherOuCreerMatierePredefinie(TypeOrigineCreationMatiere AOrigine,
                                            const UString& ALibelle);
  // The base is not owned; it must outlive this object.
  TBaseXiSco* FBase;
};

// By its origin; else by label and code exactly, then approximately, then
// by label alone, else created; the subject found is repaired (origin, no
// language mark, the not-designated meta-subject).
uint32_t TMethodesMatiere::ChercherOuCreerMatierePredefinie(TypeOrigineCreationMatiere AOrigine,
                                                            const UString& ALibelle) {
  const UString L(Rogner(ALibelle));
  // A label made of spaces only gives 0 and creates nothing, so a caller must be ready for 0.
  if (L.empty()) return 0;
  TXiMatiere* t = FBase->XiMatiere();
  // The usual way out: once a subject carries the origin it is returned at once, whatever its
  // label has become, and the repairs at the end are not applied to it.
  if (uint32_t n = t->GetNumeroStd(AOrigine)) return n;
  const UString C = CodeMatierePredefinie(L);
  IPtr<IServiceMatiere> s = ServiceRequis<IServiceMatiere>(FBase);
  // The tests go from strict to loose, so an exact subject is preferred to an approximate one.
  // Each step runs only while n is still 0.
  uint32_t n = t->ChercherMatiere(ALibelle, C, false);
  if (n == 0) n = t->ChercherMatiere(ALibelle, C, true);
  if (n == 0) n = t->ChercherParLibelle(ALibelle);
  // Creer is given no origin and no meta-subject, so ChoisirMetaMatiere may pick one from the
  // label. The steps that follow therefore apply to a created subject as much as to an adopted
  // one.
  if (n == 0) s->Creer(L, C, 0, CCouleurMatiereDefaut, false, false, n);
  const TypeMatiere m = t->Article(n);
  if (m.OrigineCreation != AOrigine) s->ModifierOrigineCreation(n, AOrigine);
  // The mark has to be removed explicitly, because ModifierMetaMatiere below does not take it
  // away.
  if (m.EstLVE) s->ModifierEstLVE(n, false);
  uint32_t LNonDesignee = 0;
  ServiceRequis<IServiceMetaMatiere>(FBase)->ChercherOuCreerNonDesignee(LNonDesignee);
  // The record is read again here because m was copied before the modifications above. The test
  // avoids the full meta-subject change, with its recalculations, when there is nothing to change.
  if (t->Article(n).NumeroMetaMatiere != LNonDesignee) s->ModifierMetaMatiere(n, LNonDesignee);
  return n;
}

}  // namespace service_matiere

const TDeclarationService& DeclarationServiceMatiere() {
  using enum TypeOperationDeclaree;
  using namespace service_matiere;
  // The helpers below cover the four shapes of modification in this service. Champ and Tableau
  // write one field; the calls name that field where it differs from the method name without its
  // prefix, as CouleurMatiere for ModifierCouleur.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  auto Tableau = [](const char16_t* AMethode, const char16_t* AChamp = u"") {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Tableau = true};
  };
  // For operations whose hook replaces the standard modification: such a hook must check, read and
  // write the record itself, as ModifierCodeEtLibelle does.
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook, bool ATableau = false) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Tableau = ATableau,
                              .Remplacer = std::move(AHook)};
  };
  // For a field that relations copy. The hook is attached before the standard write and not after
  // it, because RelationsQuiSuivent reads the old value from the table; run later, it would
  // compare the relations with the new value.
  auto Suivi = [](const char16_t* AMethode, const char16_t* AChamp, THookDeclare AHook,
                  bool ATableau) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = ATableau,
                              .Avant = std::move(AHook)};
  };
  // Built at the first call and then shared, so the reference returned stays valid. A method
  // listed here must match the interface by name, and so must the parameters named in the links,
  // since both are given as text.
  static const TDeclarationService d{
      .Nom = u"TServiceMatiere",
      .Interface = IServiceMatiere::IID,
      .Table = &Matieres,
      .Operations =
          {{.Methode = u"CreerSurModele",
            .Genre = CreationSurModele,
            .ParametresHorsChamps = {u"AAvecInitContraintes"},
            .Avant = &ChoisirMetaMatiere,
            .Apres = &InitialiserContraintes},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"ACouleur", u"CouleurMatiere"}},
            .ParametresHorsChamps = {u"AAvecSousMatieresParDefaut", u"AAvecInitContraintes"},
            .Avant = &ChoisirMetaMatiere,
            .Apres = &ApresCreer},
           Champ(u"ModifierOrigineCreation"),
           Champ(u"ModifierCode"),
           Champ(u"ModifierLibelle"),
           Champ(u"ModifierLibelleLong"),
           Propre(u"ModifierCodeEtLibelle", &ModifierCodeEtLibelle),
           Champ(u"ModifierCouleur", u"CouleurMatiere"),
           Tableau(u"ModifierCouleurTableau", u"CouleurMatiere"),
           Suivi(u"ModifierEffectifParGroupe", u"EffectifParGroupe", &EffectifAuxRelations, false),
           Suivi(u"ModifierEffectifParGroupeTableau", u"EffectifParGroupe", &EffectifAuxRelations,
                 true),
           Suivi(u"ModifierDiscipline", u"NumeroDiscipline", &DisciplineAuxRelations, false),
           Suivi(u"ModifierDisciplineTableau", u"NumeroDiscipline", &DisciplineAuxRelations, true),
           Propre(u"ModifierMetaMatiere", &ModifierMetaMatiere),
           Propre(u"ModifierMetaMatiereTableau", &ModifierMetaMatiere, true),
           Propre(u"AffecterMetaMatiereParDefaut", &AffecterMetaMatiereParDefaut),
           Champ(u"ModifierEstSpecialite"),
           Tableau(u"ModifierEstSpecialiteTableau", u"EstSpecialite"),
           Propre(u"ModifierEstLVE", &ModifierEstLVE),
           Propre(u"ModifierEstLVETableau", &ModifierEstLVE, true),
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerEnCascade},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &SupprimerEnCascade}},
      .Liens = {{u"Creer", u"ANumeroMetaMatiere", &MetaMatieres, TypeControleLien::ZeroOuExistant},
                {u"ModifierMetaMatiere", u"ANumeroMetaMatiere", &MetaMatieres,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierMetaMatiereTableau", u"ANumeroMetaMatiere", &MetaMatieres,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierDiscipline", u"ANumeroDiscipline", &Disciplines,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierDisciplineTableau", u"ANumeroDiscipline", &Disciplines,
                 TypeControleLien::ZeroOuExistant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // A new object is made for the base it is given; it keeps no state besides the pointer to
        // that base.
        return Nouveau<TMethodesMatiere>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMatiere);

}  // namespace tessaron
