// The workbook's service (IServiceCahierDeTexte): entries created, copied,
// merged, changed and deleted; a course's entries detached into a snapshot
// of the course (TXiDetachementCDT and its resources) and attached again;
// the year's shifts; the detachments that follow a deleted resource or
// subject; the roll calls of a detachment carried back to a course. The
// plain creations and setters are declared; the rest is written here.
// Contents, homework, element relations, visas and pupils go through their
// own services. Deleting an entry deletes its elements only when no other
// entry shows them. Main thread only.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "database/NetResultat.h"
#include "database/NetXi.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_RelationTravailAFaireEleve.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/teaching/RattachementCahiersDeTextes.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_cahier_de_texte {

// Keeps workbook entries consistent with what hangs on them: a course or a detachment, the
// contents and homework reached through relations, the visas and the pupils' links. The
// declaration at the end joins the declared operations with their hooks, the link descriptions and
// a class of hand-written methods. Those methods and the helpers call the entries' own service
// when the hooks must run, and write to the tables directly when only a reference or the weeks
// change. Work in several steps opens a transaction scope and validates it last, and the scopes
// nest, as when an attachment turns into a merge that copies and then deletes.
constexpr auto& Cahiers = TableSco<&TBaseXiSco::XiCahierDeTexte>;
constexpr auto& Cours = TableSco<&TBaseXiSco::XiCours>;
constexpr auto& Categories = TableSco<&TBaseXiSco::XiCategorieCahierDeTexte>;
constexpr auto& Contenus = TableSco<&TBaseXiSco::XiContenuDeCours>;
constexpr auto& Travaux = TableSco<&TBaseXiSco::XiTravailAFaire>;
constexpr auto& Detachements = TableSco<&TBaseXiSco::XiDetachementCDT>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

// Answers the complete service, so a creation or deletion asked through it runs
// RefuserSecondeEntree or SupprimerLiens. A write made straight on the entries' table runs
// neither.
IPtr<IServiceCahierDeTexte> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceCahierDeTexte>(B);
}

// Stands for the whole year in two places: when a snapshot finds no resource in the asked weeks,
// and when a detachment is asked whether it has a teacher at all.
TypeDomaine SemainesUnA52() {
  TypeDomaine d;
  d.AjouterIntervalle(1, 52);
  return d;
}
TypeDomaine Semaine(int32_t ASemaine) {
  TypeDomaine d;
  d.AjouterSemaine(ASemaine);
  return d;
}
// Sorts and removes duplicates, so {7, 3, 7} gives {3, 7}. The list is taken by value, which
// leaves the caller's own as it was. The order also matters to callers that search the result with
// binary_search.
std::vector<uint32_t> Trier(std::vector<uint32_t> l) {
  std::sort(l.begin(), l.end());
  l.erase(std::unique(l.begin(), l.end()), l.end());
  return l;
}

// Stops the caller before it reads or writes with a number that names no record. The subject
// change calls the underlying check itself, with true, for a number that it goes on to accept as
// 0.
void Verifier(TXiClientServeur_* ATable, uint32_t ANumero) {
  TCustomXi::VerifierArticleExiste(ATable, ANumero, false);
}

// "Cet article existe déjà", naming the entries' table.
void LeverCreationImpossible(TXiCahierDeTexte* t) {
  // The refusal is first built as a result that carries the table, then turned into an exception
  // and raised, so a caller does not get control back.
  auto r = Nouveau<TResultatBaseCreationImpossible>();
  r->SetTable(dynamic_cast<TNetXi*>(t->GetPersistance()));
  r->CreerException()->Relancer();
}

// A course has one entry per first week: a second is refused.
void RefuserSecondeEntree(TAppelDeclare& AAppel) {
  // Runs before both creations, on the record about to be written. The search uses the course and
  // the first week alone: for weeks 10 to 12 it asks about week 10.
  const auto& c = *static_cast<const TypeCahierDeTexte*>(AAppel.Enregistrement);
  TXiCahierDeTexte* t = AAppel.Base->XiCahierDeTexte();
  if (t->ChercherCahierDeTexte(c.NumeroCours, int32_t(c.Domaine.PremiereSemaine())))
    LeverCreationImpossible(t);
}

// --- Detachments.

// The detachment's resources, then its entries' link to it, then itself.
void SupprimerDetachement(TBaseXiSco* B, uint32_t ADetachement) {
  // A detachment already gone is accepted quietly. The subject change relies on this: deleting the
  // last entry of a detachment removes the detachment too, and its loop then comes to the same
  // number again.
  if (!B->XiDetachementCDT()->ArticleExiste(ADetachement)) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TXiRelationDetachementCDTRessource* tr = B->XiRelationDetachementCDTRessource();
  for (uint32_t r : tr->ListerRelationsDuDetachement(ADetachement)) tr->Supprimer(r);
  TXiCahierDeTexte* tc = B->XiCahierDeTexte();
  for (uint32_t c : tc->ListerCahiersDeTexteDuDetachement(ADetachement)) {
    // The entry survives its detachment, so its reference is cleared before the detachment is
    // deleted and no entry is left naming a missing one. The rest of the record is written back as
    // read.
    TypeCahierDeTexte e = tc->Article(c);
    e.NumeroDetachementCDT = 0;
    tc->Modifier(c, e);
  }
  B->XiDetachementCDT()->Supprimer(ADetachement);
  LPortee.Valider();
}

// The entry's detachment goes when the entry is its only one.
void SupprimerDetachementSiDernier(TBaseXiSco* B, uint32_t ACahier) {
  // Must run while the entry still carries its link, because the decision rests on the list of
  // linked entries. With {12} and entry 12 the detachment goes; with {12, 15} it stays for entry
  // 15.
  const uint32_t d = B->XiCahierDeTexte()->GetNumeroDetachementCDT(ACahier);
  if (!d) return;
  const std::vector<uint32_t> l = B->XiCahierDeTexte()->ListerCahiersDeTexteDuDetachement(d);
  if (l.size() == 1 && l.front() == ACahier) SupprimerDetachement(B, d);
}

// The snapshot of course C over AW; 0 when C cannot be read.
uint32_t CreerDetachement(TBaseXiSco* B, uint32_t C, TypeDomaine AW) {
  // Copies what the entries will need once the course has changed or gone: place, length, subject,
  // weeks, roll-call weeks and resources. The 0 answered for an unreadable course leaves the scope
  // without validation, and DetacherCDTsDuCours then skips that course.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  Verifier(B->XiCours(), C);
  TypeCours k;
  if (!B->XiCours()->Lire(C, k)) return 0;
  TXiRelationCoursRessource* trc = B->XiRelationCoursRessource();
  std::vector<uint32_t> R = trc->ListerRelationsDuCoursSurDomaine(C, AW);
  // When no resource relation lies in the asked weeks, the list is read again over the year. AW
  // itself is widened, so the weeks stored below for the detachment, the roll calls and the
  // relations follow the wider range too.
  if (R.empty()) {
    AW = SemainesUnA52();
    R = trc->ListerRelationsDuCoursSurDomaine(C, AW);
  }
  TypeDomaine LEffectif;
  B->RequetesSubstituts()->DomaineEffectifCours(C, LEffectif);
  TypeDetachementCDT d;
  B->XiDetachementCDT()->ValeursParDefaut(d);
  d.Place = B->XiCours()->PlaceReelle(k);
  d.Duree = k.Duree;
  d.Periode = k.Periode;
  d.NumeroMatiere = k.NumeroMatiere;
  // Keeps the asked weeks in which the course really takes place: 10 to 14 asked and 12 to 20
  // effective give 12 to 14. When nothing is common, the asked weeks are stored instead, so that
  // the detachment does not end up without weeks.
  d.DomaineDetachement = AW * LEffectif;
  if (d.DomaineDetachement.EstVide()) d.DomaineDetachement = AW;
  // The roll-call weeks are cut to AW and not to the effective weeks.
  // ReporterSemaineAppelDansDomaineAppelCours later starts from a detachment's roll-call weeks to
  // carry them to a course.
  d.DomaineAppel = AW * k.DomaineAppel;
  d.DomaineAppelSaisieProf = AW * k.DomaineAppelSaisieProf;
  const uint32_t LDetachement = B->XiDetachementCDT()->CreerArticle(d);
  TXiRelationDetachementCDTRessource* tr = B->XiRelationDetachementCDTRessource();
  for (uint32_t r : Trier(R)) {
    TypeRelationCoursRessource x;
    if (!trc->Lire(r, x)) continue;
    TypeRelationDetachementCDTRessource y;
    tr->ValeursParDefaut(y);
    y.NumeroDetachementCDT = LDetachement;
    y.NumeroRessource = x.NumeroRessource;
    y.GenreRessource = x.GenreRessource;
    y.NumeroMatiere = x.NumeroMatiere;
    // Each resource keeps its own weeks within AW. A teacher present for part of the range
    // therefore covers only that part, which decides later which entries still have a teacher.
    y.DomaineRelation = AW * x.DomaineRelation;
    tr->CreerArticle(y);
  }
  LPortee.Valider();
  return LDetachement;
}

// Moves an entry from its course to a detachment in a single write, so it is not stored with both
// references or with neither in between. An unknown entry or detachment is refused before the
// record is read.
void AttacherAuDetachement(TBaseXiSco* B, uint32_t ACahier, uint32_t ADetachement) {
  Verifier(B->XiCahierDeTexte(), ACahier);
  Verifier(B->XiDetachementCDT(), ADetachement);
  TypeCahierDeTexte e = B->XiCahierDeTexte()->Article(ACahier);
  e.NumeroDetachementCDT = ADetachement;
  e.NumeroCours = 0;
  B->XiCahierDeTexte()->Modifier(ACahier, e);
}

// The weeks passed set the question: the whole year asks whether the detachment has a teacher left
// at all, an entry's own weeks ask whether one covers that entry.
bool AUnProfesseur(TBaseXiSco* B, uint32_t ADetachement, const TypeDomaine& ADomaine) {
  return B->XiRelationDetachementCDTRessource()
             ->RessourcesDuDetachementEtDuGenre(ADetachement, TypeGenreRessource::Professeur,
                                                ADomaine)
             .Count() > 0;
}

// --- Elements of an entry.

std::vector<uint32_t> Elements(TBaseXiSco* B, uint32_t ACahier, TypeGenreElementCDT AGenre) {
  return B->XiRelationCahierDeTexteElement()->ListerElementsDuCahierDeTexteEtDuGenre(ACahier,
                                                                                     AGenre);
}

// The elements that no entry and no progression folder shows any more.
std::vector<uint32_t> ElementsOrphelins(TBaseXiSco* B, const std::vector<uint32_t>& AElements,
                                        TypeGenreElementCDT AGenre) {
  // The relations of the entry being deleted must be gone before this is called, otherwise they
  // would count and nothing would be found orphaned. The two relation tables take the element's
  // number and its kind in opposite orders.
  std::vector<uint32_t> r;
  for (uint32_t e : Trier(AElements))
    if (B->XiRelationCahierDeTexteElement()->ListerRelationsDeLElement(e, AGenre).empty() &&
        B->XiRelationDossierProgressionElement()->ListerRelationsDeLElement(AGenre, e).empty())
      r.push_back(e);
  return r;
}

// Before an entry is deleted: its relations, the elements it alone showed,
// its visas, its detachment when it was the last entry of it.
void SupprimerLiens(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  const bool LFichiers = Parametre<bool>(AAppel, u"ASuppressionFichierExterne");
  TXiRelationCahierDeTexteElement* tr = B->XiRelationCahierDeTexteElement();
  // Both lists are read before the relations are deleted, because afterwards nothing leads from
  // the entry to its elements.
  const std::vector<uint32_t> LContenus = Elements(B, n, tGECDT_ContenuDeCours);
  const std::vector<uint32_t> LTravaux = Elements(B, n, tGECDT_TravailAFaire);
  IPtr<IServiceRelationCahierDeTexteElement> sr =
      ServiceRequis<IServiceRelationCahierDeTexteElement>(B);
  // The relations go first so that the test for orphans sees only those of other entries and of
  // progression folders. For a content shown by entries 1 and 2, deleting entry 1 leaves the
  // relation of entry 2, and the content stays.
  for (TypeGenreElementCDT g : {tGECDT_ContenuDeCours, tGECDT_TravailAFaire})
    if (std::vector<uint32_t> l = tr->ListerRelationsDuCahierDeTexteEtDuGenre(n, g); !l.empty())
      sr->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (std::vector<uint32_t> l = ElementsOrphelins(B, LContenus, tGECDT_ContenuDeCours); !l.empty())
    ServiceRequis<IServiceContenuDeCours>(B)->SupprimerTableau(l, LFichiers, OOT_AnnulerSiErreur);
  if (std::vector<uint32_t> l = ElementsOrphelins(B, LTravaux, tGECDT_TravailAFaire); !l.empty())
    ServiceRequis<IServiceTravailAFaire>(B)->SupprimerTableau(l, LFichiers, OOT_AnnulerSiErreur);
  if (std::vector<uint32_t> l = B->XiVisaCahierDeTexte()->ListerVisasDuCahierDeTexte(n); !l.empty())
    ServiceRequis<IServiceVisaCahierDeTexte>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  // This hook runs before the entry itself is deleted, so the entry is still listed under its
  // detachment and can be recognised as the last one.
  SupprimerDetachementSiDernier(B, n);
}

// The pupil-homework relations of pupils who do not attend the entry's
// course on the homework's day. Nothing for a detached entry, nor for one
// without course (it has no pupils to compare with).
void PurgerRelationsTAFEleve(TBaseXiSco* B, uint32_t ACahier) {
  // The course and the homework dates are read from the tables, so a caller that changes either
  // must write it first. Fusionner and RattacherAuCoursEtSemaine call this after their own writes
  // for that reason.
  TXiCahierDeTexte* tc = B->XiCahierDeTexte();
  if (tc->EstDetache(ACahier)) return;
  const uint32_t LCours = tc->GetNumeroCours(ACahier);
  if (!LCours || !B->XiCours()->ArticleExiste(LCours)) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TXiRelationTravailAFaireEleve* te = B->XiRelationTravailAFaireEleve();
  IPtr<IServiceRelationTravailAFaireEleve> s;
  for (uint32_t t : Elements(B, ACahier, tGECDT_TravailAFaire)) {
    const std::vector<uint32_t> LRelations = te->ListerRelationsDuTravailAFaire(t);
    if (LRelations.empty()) continue;
    const TDateTime LJour = B->XiTravailAFaire()->GetDate(t);
    TypeTableauNumeros LEleves;
    // The pupils are asked for one day, homework by homework, since attendance can differ between
    // two dates. A date without time plus 0.99999 day ends at about 23:59:59, which keeps the next
    // day out.
    B->RequetesCoursDEleve()->ElevesDuCours(LCours, TypeModeGAEV::mgTous, LJour,
                                            TDateTime(LJour.Valeur + 0.99999), LEleves);
    std::sort(LEleves.begin(), LEleves.end());
    for (uint32_t r : LRelations) {
      if (std::binary_search(LEleves.begin(), LEleves.end(), te->Article(r).NumeroEleve)) continue;
      // The service is obtained at the first relation to delete and kept for the others, so a run
      // that finds nothing to purge does not ask for it.
      if (!s) s = ServiceRequis<IServiceRelationTravailAFaireEleve>(B);
      s->Supprimer(r);
    }
  }
  LPortee.Valider();
}

// ADestination receives ASource's contents, homework and (asked) visas,
// its publication and its private comment when it has none.
void CopierContenu(TBaseXiSco* B, uint32_t ASource, uint32_t ADestination, bool ACopierEleves,
                   bool AActualiserDates, bool AAvecVisa) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TXiCahierDeTexte* tc = B->XiCahierDeTexte();
  Verifier(tc, ASource);
  Verifier(tc, ADestination);
  // Both records are copied before anything is written, so the tests below judge the destination
  // as it was on entry. Publication goes one way: an unpublished source does not withdraw a
  // published destination.
  const TypeCahierDeTexte s = tc->Article(ASource);
  const TypeCahierDeTexte d = tc->Article(ADestination);
  IPtr<IServiceCahierDeTexte> moi = Moi(B);
  if (s.Publie && !d.Publie) moi->ModifierPublication(ADestination, true);
  if (!s.CommentairePrive.empty() && d.CommentairePrive.empty())
    moi->ModifierCommentairePrive(ADestination, s.CommentairePrive);
  uint32_t n = 0;
  if (std::vector<uint32_t> l = Elements(B, ASource, tGECDT_ContenuDeCours); !l.empty()) {
    IPtr<IServiceContenuDeCours> sc = ServiceRequis<IServiceContenuDeCours>(B);
    for (uint32_t c : l) sc->CopierSurCahierDeTexte(c, ADestination, n);
  }
  // Homework is copied in order of number, each piece once, while the contents above keep the
  // order in which their relations are listed. The numbers received in n are not used afterwards.
  if (std::vector<uint32_t> l = Trier(Elements(B, ASource, tGECDT_TravailAFaire)); !l.empty()) {
    IPtr<IServiceTravailAFaire> st = ServiceRequis<IServiceTravailAFaire>(B);
    for (uint32_t t : l) st->CopierSurCahierDeTexte(t, ADestination, false, ACopierEleves, n);
    // Done once, after the last copy, because the update works on the destination entry as a whole
    // and not on one piece of homework.
    if (AActualiserDates) st->ActualiserDatesTAFDeCahierDeTexte(ADestination);
  }
  if (AAvecVisa) {
    TXiVisaCahierDeTexte* tv = B->XiVisaCahierDeTexte();
    for (uint32_t v : tv->ListerVisasDuCahierDeTexte(ASource)) {
      TypeVisaCahierDeTexte x;
      if (!tv->Lire(v, x)) continue;
      // A person who already has a visa on the destination does not get a second one. The next
      // test also holds back a visa that is not an inspector's when the destination has one of
      // that sort. It reads the table again at each turn, so of two such visas copied to an entry
      // without any, the first goes in and the second is skipped.
      if (tv->ChercherVisa(ADestination, x.GenreIndividu, x.NumeroIndividu)) continue;
      if (x.GenreIndividu != GIA_Inspecteur && tv->ChercherVisaHorsInspecteur(ADestination))
        continue;
      // The model still carries the source visa's number and entry. The first is cleared so that a
      // new record is created, the second is replaced by the destination.
      x.Ident = 0;
      x.NumeroCahierDeTexte = ADestination;
      ServiceRequis<IServiceVisaCahierDeTexte>(B)->CreerSurModele(x, n);
    }
  }
  LPortee.Valider();
}

// The course's entry of the first week of ADomaine (made when none)
// receives ASource.
uint32_t CopierCahierDeTexte(TBaseXiSco* B, uint32_t ASource, uint32_t ACours,
                             const TypeDomaine& ADomaine, bool AAvecVisa, bool AActualiserDates,
                             bool ACopierEleves) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  Verifier(B->XiCahierDeTexte(), ASource);
  Verifier(B->XiCours(), ACours);
  uint32_t d =
      B->XiCahierDeTexte()->ChercherCahierDeTexte(ACours, int32_t(ADomaine.PremiereSemaine()));
  // The search just above uses the same course and first week as the hook on creation, so Creer is
  // reached only when that hook has nothing to refuse.
  if (!d) Moi(B)->Creer(ACours, ADomaine, d);
  CopierContenu(B, ASource, d, ACopierEleves, AActualiserDates, AAvecVisa);
  LPortee.Valider();
  return d;
}

// --- Resources deleted.

// The pupils of the detachment's groups, classes and class parts on the day.
std::vector<uint32_t> ElevesDesRessources(TBaseXiSco* B, const TypeEnsemblesRessources& R,
                                          TDateTime AJour) {
  // Adds up the pupils of each resource on the given day. A pupil who belongs to both a class and
  // one of the groups appears once, and the sorted order is what the caller's binary search needs.
  std::vector<uint32_t> r;
  for (TypeGenreRessource g :
       {TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
    for (uint32_t x : R[g].GetItems()) {
      TypeTableauNumeros l;
      B->RequetesEleve()->ElevesDeRessource(g, x, AJour, TDateTime(AJour.Valeur + 0.99999),
                                            TypeModeGAEV::mgTous, l);
      r.insert(r.end(), l.begin(), l.end());
    }
  return Trier(std::move(r));
}

// A group, class or class part gone from a detachment: the pupils of its
// entries' homework who belong to none of the detachment's left.
void PurgerElevesDuDetachement(TBaseXiSco* B, uint32_t ADetachement, uint32_t ACahier) {
  // The deleted resource's relation must be gone before this call, since the resources read here
  // are taken as those that remain. They are read for the entry's first week, while the pupils are
  // read on each homework's own date.
  const std::vector<uint32_t> LTravaux = Elements(B, ACahier, tGECDT_TravailAFaire);
  if (LTravaux.empty()) return;
  TypeEnsemblesRessources R;
  B->XiRelationDetachementCDTRessource()->RessourcesDuDetachementSurDomaine(
      ADetachement, Semaine(int32_t(B->XiCahierDeTexte()->GetPremiereSemaine(ACahier))), R);
  const bool LReste = R[TypeGenreRessource::Groupe].Count() +
                          R[TypeGenreRessource::Classe].Count() +
                          R[TypeGenreRessource::PartieDivision].Count() >
                      0;
  TXiRelationTravailAFaireEleve* te = B->XiRelationTravailAFaireEleve();
  IPtr<IServiceRelationTravailAFaireEleve> s = ServiceRequis<IServiceRelationTravailAFaireEleve>(B);
  for (uint32_t t : LTravaux) {
    const std::vector<uint32_t> LRelations = te->ListerRelationsDuTravailAFaire(t);
    if (LRelations.empty()) continue;
    // With no group, class or class part left, there is no pupil to compare with, so all the pupil
    // relations of the homework go in one call. Otherwise each relation is checked against the
    // pupils of what remains.
    if (!LReste) {
      s->SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
      continue;
    }
    const std::vector<uint32_t> LEleves =
        ElevesDesRessources(B, R, B->XiTravailAFaire()->GetDate(t));
    for (uint32_t r : LRelations)
      if (!std::binary_search(LEleves.begin(), LEleves.end(), te->Article(r).NumeroEleve))
        s->Supprimer(r);
  }
}

// --- The methods written by hand.

class TMethodesCahierDeTexte : public TObjetInterfacable,
                               public TNonApplicable_IServiceCahierDeTexte {
 public:
  // Overrides the methods written by hand; the others come from
  // TNonApplicable_IServiceCahierDeTexte. Creations, deletions and plain setters are therefore
  // asked through Moi and not on this object, which does not carry them.
  TS_CLASSE(TMethodesCahierDeTexte, TObjetInterfacable)
  TS_INTERFACES(IServiceCahierDeTexte)
  explicit TMethodesCahierDeTexte(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerAvecContenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                        uint32_t ANumeroCategorie, const UString& ATitre, const UString& ALibelle,
                        uint32_t& ANumeroContenuCree, uint32_t& ANumeroCree) override {
    // The answers stay at 0 until the scope is validated, so a failure halfway does not hand out
    // the number of a record that was undone. The entry and the content are made first because the
    // relation needs both numbers.
    ANumeroContenuCree = ANumeroCree = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    uint32_t c = 0, e = 0, r = 0;
    Moi(B)->Creer(ANumeroCours, ADomaine, e);
    ServiceRequis<IServiceContenuDeCours>(B)->Creer(ANumeroCategorie, ATitre, ALibelle, c);
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->Creer(e, tGECDT_ContenuDeCours, c, r);
    LPortee.Valider();
    ANumeroContenuCree = c;
    ANumeroCree = e;
  }

  void CreerAvecTravailAFaire(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TDateTime ADate,
                              const UString& ALibelle, const TypeGenreTravailAFaire& AGenreTAF,
                              uint32_t& ANumeroTAFCree, uint32_t& ANumeroCree) override {
    // Follows the same order as CreerAvecContenu: entry, homework, then the relation that joins
    // them, with the two numbers given out only after validation.
    ANumeroTAFCree = ANumeroCree = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    uint32_t t = 0, e = 0, r = 0;
    Moi(B)->Creer(ANumeroCours, ADomaine, e);
    ServiceRequis<IServiceTravailAFaire>(B)->Creer(ALibelle, ADate, AGenreTAF, t);
    ServiceRequis<IServiceRelationCahierDeTexteElement>(B)->Creer(e, tGECDT_TravailAFaire, t, r);
    LPortee.Valider();
    ANumeroTAFCree = t;
    ANumeroCree = e;
  }

  void CopierSurCoursEtDomaine(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                               const TypeDomaine& ADomaine, bool AAvecVisa, bool AActualiserDateTAF,
                               bool ACopierRelationTAFEleve, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    Verifier(B->XiCahierDeTexte(), ANumeroCahier);
    Verifier(B->XiCours(), ANumeroCours);
    // The number answered is that of the entry that received the copy. It may have existed before
    // the call, so it does not prove that an entry was created.
    ANumeroCree = CopierCahierDeTexte(B, ANumeroCahier, ANumeroCours, ADomaine, AAvecVisa,
                                      AActualiserDateTAF, ACopierRelationTAFEleve);
  }

  // An entry merged into itself would be deleted with all it holds.
  void Fusionner(uint32_t ANumeroCahierSrce, uint32_t ANumeroCahierDest, bool AAvecVisa,
                 bool AActualiserDateTAF, bool ACopierRelationTAFEleve) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    Verifier(B->XiCahierDeTexte(), ANumeroCahierSrce);
    Verifier(B->XiCahierDeTexte(), ANumeroCahierDest);
    if (ANumeroCahierSrce == ANumeroCahierDest)
      throw EArgumentInvalide(u"Un cahier de textes ne peut être fusionné avec lui-même");
    // The order matters. The copy needs the source intact, the purge then drops pupils who do not
    // attend the destination's course, and the source is deleted last. That deletion runs
    // SupprimerLiens, which also removes the source's detachment if no other entry uses it.
    CopierContenu(B, ANumeroCahierSrce, ANumeroCahierDest, ACopierRelationTAFEleve,
                  AActualiserDateTAF, AAvecVisa);
    PurgerRelationsTAFEleve(B, ANumeroCahierDest);
    Moi(B)->Supprimer(ANumeroCahierSrce, false);
    LPortee.Valider();
  }

  // An entry whose weeks all lie within ADomaine loses its course and is
  // answered; one with weeks outside ADomaine is left as it is and 0 is
  // answered (no entry without course is made for part of its weeks).
  void DetacherCoursTemporairement(uint32_t ANumeroCahier, const TypeDomaine& ADomaine,
                                   uint32_t& ANumeroCahierDetache) override {
    ANumeroCahierDetache = 0;
    TXiCahierDeTexte* t = B->XiCahierDeTexte();
    Verifier(t, ANumeroCahier);
    TypeCahierDeTexte e = t->Article(ANumeroCahier);
    // The test is inclusion: with ADomaine at 10 to 12, an entry for weeks 10 and 11 passes, one
    // for 10 to 13 does not. Unlike DetacherCDTsDuCours, no snapshot is made, and the reference to
    // a detachment is left as it was.
    if (!(e.Domaine <= ADomaine)) return;
    e.NumeroCours = 0;
    t->Modifier(ANumeroCahier, e);
    ANumeroCahierDetache = ANumeroCahier;
  }

  // An entry without course nor detachment has no reference weeks: it
  // moves to its shifted week when that is in the year.
  void ModifierDomaineSurModificationPremierLundi(uint32_t ANumeroCahierDeTexte,
                                                  int32_t ADecalageDomaine,
                                                  const TypeDomaine& ADomaineAnnee) override {
    TypeCahierDeTexte e;
    if (!B->XiCahierDeTexte()->Lire(ANumeroCahierDeTexte, e)) return;
    const int32_t L = int32_t(ADomaineAnnee.DerniereSemaine());
    // Only the first week is shifted. An entry starting in week 3 moves to week 5 with a shift of
    // 2; with a shift of -3 it would reach week 0, which fails the test below, and the entry is
    // deleted.
    const int32_t W = int32_t(e.Domaine.PremiereSemaine()) + ADecalageDomaine;
    if (W > 0 && W <= L && SemainesDeReference(e).Contient(W)) {
      // The entry keeps a single week after the move: weeks 10 and 11 shifted by 1 become week 11
      // alone.
      e.Domaine = Semaine(W);
      Moi(B)->Modifier(ANumeroCahierDeTexte, e);
      return;
    }
    Moi(B)->Supprimer(ANumeroCahierDeTexte, true);
  }

  IPtr<IResultat> VerifierTableauSurModificationDerniereDate(
      std::span<const uint32_t> ATableauCahierDeTexte, const TypeDomaine& ADomaineAnnee,
      const TypeOptionOperationTableau& AOption) override {
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiCahierDeTexte(),
        ATableauCahierDeTexte, AOption, [&](uint32_t n) {
          // An entry that can no longer be found is passed over. One that is partly within the
          // year is kept: if the year ends in week 41, weeks 40 to 42 stay and weeks 42 to 43 are
          // deleted.
          const TypeCahierDeTexte* e = B->XiCahierDeTexte()->TrouverArticle(n);
          if (e && e->Domaine.EstDisjoint(ADomaineAnnee)) Moi(B)->Supprimer(n, true);
        });
  }

  void DetacherCDTsDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                           std::vector<uint32_t>& ATableauCahierDeTexte) override {
    ATableauCahierDeTexte.clear();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    Verifier(B->XiCours(), ANumeroCours);
    std::vector<uint32_t> LCours{ANumeroCours};
    // The entries of a parent course's children are detached with its own. Each course that has
    // entries in the weeks gets its own detachment, shared by those entries, since place and
    // resources can differ from one course to another.
    if (B->XiCours()->EstCoursPere(ANumeroCours)) {
      const std::vector<uint32_t> f = B->XiCours()->ListerCoursFils(ANumeroCours);
      LCours.insert(LCours.end(), f.begin(), f.end());
    }
    std::vector<uint32_t> LDetaches;
    for (uint32_t c : Trier(LCours)) {
      const std::vector<uint32_t> E =
          B->XiCahierDeTexte()->ListerCahiersDeTexteDuCoursSurDomaine(c, ADomaine);
      // Without this test a course that has no entry in the weeks would be given a detachment that
      // nothing refers to.
      if (E.empty()) continue;
      const uint32_t D = CreerDetachement(B, c, ADomaine);
      if (!D) continue;
      for (uint32_t e : Trier(E)) {
        AttacherAuDetachement(B, e, D);
        LDetaches.push_back(e);
      }
    }
    LPortee.Valider();
    // The caller's list, emptied at the start, is filled only after validation. It holds the
    // detached entries sorted by number, whatever course they came from.
    ATableauCahierDeTexte = Trier(std::move(LDetaches));
  }

  void RattacherAuCours(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                        bool AActualiserDateTAF) override {
    // The entry is attached in its own first week. The existence check comes before that week is
    // read, and the other conditions are left to RattacherAuCoursEtSemaine.
    Verifier(B->XiCahierDeTexte(), ANumeroCahier);
    Moi(B)->RattacherAuCoursEtSemaine(
        ANumeroCahier, ANumeroCours,
        int32_t(B->XiCahierDeTexte()->GetPremiereSemaine(ANumeroCahier)), AActualiserDateTAF);
  }

  void RattacherAuCoursEtSemaine(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                                 int32_t ANumeroSemaine, bool AActualiserDateTAF) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiCahierDeTexte* t = B->XiCahierDeTexte();
    Verifier(t, ANumeroCahier);
    Verifier(B->XiCours(), ANumeroCours);
    // A course that cannot receive an entry in that week ends the call without an exception and
    // before any write. The same goes for an entry that has no detachment or a week number of 0 or
    // less, so a caller who needs the outcome must read the entry again.
    if (!B->RequetesCahierDeTexte()->PeutRecevoirCahierDeTexte(ANumeroCours, ANumeroSemaine, true))
      return;
    if (t->GetNumeroDetachementCDT(ANumeroCahier) == 0 || ANumeroSemaine <= 0) {
      LPortee.Valider();
      return;
    }
    // Runs before the entry is read below. When the entry is the last of its detachment, the
    // detachment is deleted and the link in the table is already cleared; otherwise the detachment
    // stays for the others.
    SupprimerDetachementSiDernier(B, ANumeroCahier);
    const uint32_t LAutre = t->ChercherCahierDeTexte(ANumeroCours, ANumeroSemaine);
    if (LAutre && LAutre != ANumeroCahier) {
      // The course already has another entry for that week, and two are not allowed, so the
      // detached one is merged into it with its visas and pupil relations, then deleted.
      Moi(B)->Fusionner(ANumeroCahier, LAutre, true, AActualiserDateTAF, true);
    } else {
      TypeCahierDeTexte e = t->Article(ANumeroCahier);
      e.NumeroCours = ANumeroCours;
      // Still needed when other entries share the detachment, because the link has not been
      // cleared in that case.
      e.NumeroDetachementCDT = 0;
      // The weeks are replaced only when the first one differs. An entry for weeks 10 and 11
      // attached in week 10 keeps both; attached in week 12 it keeps week 12 alone.
      if (int32_t(e.Domaine.PremiereSemaine()) != ANumeroSemaine)
        e.Domaine = Semaine(ANumeroSemaine);
      t->Modifier(ANumeroCahier, e);
      if (AActualiserDateTAF)
        ServiceRequis<IServiceTravailAFaire>(B)->ActualiserDatesTAFDeCahierDeTexte(ANumeroCahier);
      // Comes after the dates have been updated, since attendance is checked on the homework's
      // date, and after the entry is written, since the course is read from the table.
      PurgerRelationsTAFEleve(B, ANumeroCahier);
    }
    LPortee.Valider();
  }

  void RattacherAutomatiquementLesCDTs(std::span<const uint32_t> ACDTsDetaches,
                                       const TypeDomaine& ADomaineImport,
                                       std::vector<uint32_t>& ACDTsEnEchec) override {
    ACDTsEnEchec.clear();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // The choice of course and week is left to the utility. The scope is validated whatever
    // ACDTsEnEchec contains, so entries that could not be attached do not undo the others.
    TUtilitaireScoRattachementCahiersDeTextes u(B);
    u.LancerTraitementAuto(ACDTsDetaches, ACDTsEnEchec, ADomaineImport);
    LPortee.Valider();
  }

  void MAJDetachementSurSuppressionRessource(const TypeGenreRessource& AGenreRessource,
                                             uint32_t ANumeroRessource) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiRelationDetachementCDTRessource* tr = B->XiRelationDetachementCDTRessource();
    // For each detachment that used the resource, the entries it had. They are collected while the
    // relations still lead to the detachments, and a detachment without entries is noted with an
    // empty set.
    std::map<uint32_t, std::set<uint32_t>> LNotes;
    for (uint32_t r : tr->ListerRelationsDeLaRessource(ANumeroRessource, AGenreRessource)) {
      const uint32_t d = tr->GetNumeroDetachementCDT(r);
      std::set<uint32_t>& s = LNotes[d];
      for (uint32_t c : B->XiCahierDeTexte()->ListerCahiersDeTexteDuDetachement(d)) s.insert(c);
      // Removed before the checks below, so that they count only the resources that remain. For
      // kinds other than teachers, groups, classes and class parts, this removal is the whole
      // effect.
      tr->Supprimer(r);
    }
    switch (AGenreRessource) {
      case TypeGenreRessource::Professeur:
        SansProfesseurRestant(LNotes);
        break;
      case TypeGenreRessource::Groupe:
      case TypeGenreRessource::Classe:
      case TypeGenreRessource::PartieDivision:
        for (const auto& [d, l] : LNotes)
          for (uint32_t c : l) PurgerElevesDuDetachement(B, d, c);
        break;
      default:
        break;
    }
    LPortee.Valider();
  }

  void MAJDetachementSurChangementMatiere(uint32_t ANumeroMatiere1,
                                          uint32_t ANumeroMatiere2) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    Verifier(B->XiMatiere(), ANumeroMatiere1);
    TCustomXi::VerifierArticleExiste(B->XiMatiere(), ANumeroMatiere2, true);
    TXiDetachementCDT* td = B->XiDetachementCDT();
    const std::vector<uint32_t> LDetachements = td->ListerDetachementsDeLaMatiere(ANumeroMatiere1);
    // With a new subject, the detachments simply take its number. With 0 they have no subject to
    // take, so their entries are deleted and then the detachments themselves.
    if (ANumeroMatiere2) {
      for (uint32_t d : LDetachements) {
        TypeDetachementCDT x = td->Article(d);
        x.NumeroMatiere = ANumeroMatiere2;
        td->Modifier(d, x);
      }
    } else {
      std::vector<uint32_t> LCahiers;
      for (uint32_t d : LDetachements) {
        const std::vector<uint32_t> l = B->XiCahierDeTexte()->ListerCahiersDeTexteDuDetachement(d);
        LCahiers.insert(LCahiers.end(), l.begin(), l.end());
      }
      if (!LCahiers.empty()) Moi(B)->SupprimerTableau(Trier(LCahiers), true, OOT_AnnulerSiErreur);
      // A detachment that had no entry left would keep the subject.
      for (uint32_t d : LDetachements) SupprimerDetachement(B, d);
    }
    // The relations have a subject of their own, and a detachment of another subject may hold one
    // that names the old subject. They receive the new subject or, failing that, the one from
    // NumeroMatiereVide rather than 0. The list is read after the deletions, so it leaves out the
    // relations deleted with their detachments.
    const uint32_t LNouvelle =
        ANumeroMatiere2 ? ANumeroMatiere2 : B->XiMatiere()->NumeroMatiereVide();
    TXiRelationDetachementCDTRessource* tr = B->XiRelationDetachementCDTRessource();
    for (uint32_t r : tr->ListerRelationsDeLaMatiere(ANumeroMatiere1)) {
      TypeRelationDetachementCDTRessource x = tr->Article(r);
      x.NumeroMatiere = LNouvelle;
      tr->Modifier(r, x);
    }
    LPortee.Valider();
  }

  void ModifierPlaceEtDureeSurConversion(uint32_t ANumeroDetachement, uint32_t ANouvellePlace,
                                         uint32_t ANouvelleDuree) override {
    TypeDetachementCDT d;
    // The whole record is read first, so the write changes the place and the length and puts the
    // other fields back as they were.
    B->XiDetachementCDT()->LireExistant(ANumeroDetachement, d);
    d.Place = ANouvellePlace;
    d.Duree = ANouvelleDuree;
    B->XiDetachementCDT()->Modifier(ANumeroDetachement, d);
  }

  void ReporterSemaineAppelDansDomaineAppelCours(uint32_t ANumeroDetachement,
                                                 int32_t ANumeroSemaine, uint32_t ANumeroCours,
                                                 bool AJusquALaFinDAnnee) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    Verifier(B->XiDetachementCDT(), ANumeroDetachement);
    Verifier(B->XiCours(), ANumeroCours);
    const int32_t LDerniere = int32_t(B->ParametresAnnee()->GetNumeroDerniereSemaine());
    TypeDomaine A, AS;
    B->XiDetachementCDT()->GetDomainesAppel(ANumeroDetachement, A, AS);
    // A week outside the year, or a detachment without roll calls, leaves nothing to carry back.
    // This counts as a normal end, not an error.
    if (ANumeroSemaine <= 0 || ANumeroSemaine > LDerniere || A.EstVide()) {
      LPortee.Valider();
      return;
    }
    TypeDomaine LPeriode;
    // From week 20 in a year that ends in week 44, this gives 20 to 44 when the rest of the year
    // is asked, and week 20 alone otherwise.
    LPeriode.AjouterIntervalle(ANumeroSemaine, AJusquALaFinDAnnee ? LDerniere : ANumeroSemaine);
    TypeDomaine Y;
    const TypeCausesAnnulationCours LCauses{cacJourFerie, cacHistorique};
    B->RequetesEmploiDuTemps()->DomaineEffectifHorsAnnulations(ANumeroCours, LPeriode, Y, LCauses);
    // Keeps the roll-call weeks found among the course's weeks in the period: {20, 21, 23} against
    // {21, 22, 23} leaves {21, 23}. The second set is cut the same way.
    A.Intersecter(Y);
    AS.Intersecter(Y);
    IPtr<IServiceCours> sc;
    for (int32_t w : A.ToDynArray()) {
      // A week the course already counts for roll calls is left untouched. For a week that is
      // added, the last argument below tells whether it was also in the detachment's second set of
      // roll-call weeks.
      if (B->XiCours()->EstDansDomaineAppel(ANumeroCours, w)) continue;
      if (!sc) sc = ServiceRequis<IServiceCours>(B);
      sc->ModifierSemaineDansDomaineAppel(ANumeroCours, w, AS.Contient(w));
    }
    LPortee.Valider();
  }

 private:
  // The weeks an entry's shifted week must fall in.
  TypeDomaine SemainesDeReference(const TypeCahierDeTexte& e) {
    // The course comes first: the detachment's weeks are used only when the entry has no course.
    // With neither, the range is wide enough for the caller's own limit, the last week of the
    // year, to decide.
    TypeDomaine r;
    if (e.NumeroDetachementCDT && !e.NumeroCours)
      return B->XiDetachementCDT()->GetDomaineDetachement(e.NumeroDetachementCDT);
    if (e.NumeroCours) {
      B->RequetesSubstituts()->DomaineEffectifCours(e.NumeroCours, r);
      return r;
    }
    r.AjouterIntervalle(1, 55);
    return r;
  }

  // A teacher gone: a detachment left without teacher loses all its
  // entries; another loses those whose weeks no teacher covers.
  void SansProfesseurRestant(std::map<uint32_t, std::set<uint32_t>>& ANotes) {
    // The first pass deals with detachments that have no teacher in any week from 1 to 52. It
    // takes them out of the map as it goes, and erase gives the next position, so the second pass
    // sees only detachments that still have a teacher.
    for (auto it = ANotes.begin(); it != ANotes.end();) {
      if (AUnProfesseur(B, it->first, SemainesUnA52())) {
        ++it;
        continue;
      }
      if (!it->second.empty())
        Moi(B)->SupprimerTableau(std::vector<uint32_t>(it->second.begin(), it->second.end()), true,
                                 OOT_AnnulerSiErreur);
      it = ANotes.erase(it);
    }
    for (const auto& [d, l] : ANotes)
      for (uint32_t c : l) {
        const TypeCahierDeTexte* e = B->XiCahierDeTexte()->TrouverArticle(c);
        // If the remaining teacher covers weeks 1 to 10, an entry for week 8 stays and one for
        // week 12 is deleted. An entry no longer in the table is skipped.
        if (e && !AUnProfesseur(B, d, e->Domaine)) Moi(B)->Supprimer(c, false);
      }
  }

  TBaseXiSco* B;
};

// Sets the course and the weeks together.
void RattacherCours(TAppelDeclare& AAppel) {
  // Runs in place of the default write because two fields change at once. With a single write, the
  // entry is not stored with the new course and the old weeks. A link to a detachment is not
  // touched.
  TXiCahierDeTexte* t = AAppel.Base->XiCahierDeTexte();
  TypeCahierDeTexte e = t->Article(AAppel.Numero);
  e.NumeroCours = Parametre<uint32_t>(AAppel, u"ANumeroCours");
  e.Domaine = Parametre<TypeDomaine>(AAppel, u"ADomaine");
  t->Modifier(AAppel.Numero, e);
}

std::vector<TOperationDeclaree> Operations() {
  using enum TypeOperationDeclaree;
  // Both creations carry the refusal of a second entry and both deletions carry the cleaning of
  // links. A new operation of either kind needs the same hook, or it would bypass the rule.
  return {
      {.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Avant = &RefuserSecondeEntree},
      {.Methode = u"Creer", .Genre = Creation, .Avant = &RefuserSecondeEntree},
      {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false},
      {.Methode = u"ModifierCours",
       .Genre = Modification,
       .Champ = u"NumeroCours",
       .ControlerParDefaut = false},
      {.Methode = u"RattacherCours", .Genre = Modification, .Remplacer = &RattacherCours},
      {.Methode = u"ModifierPublication",
       .Genre = Modification,
       .Champ = u"Publie",
       .ControlerParDefaut = false},
      {.Methode = u"ModifierCommentairePrive", .Genre = Modification},
      {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLiens},
      {.Methode = u"SupprimerTableau",
       .Genre = Suppression,
       .Tableau = true,
       .Avant = &SupprimerLiens}};
}

std::vector<TLienDeclare> Liens() {
  using enum TypeControleLien;
  std::vector<TLienDeclare> r;
  for (const char16_t* m :
       {u"Creer", u"CreerAvecContenu", u"CreerAvecTravailAFaire", u"CopierSurCoursEtDomaine",
        u"ModifierCours", u"RattacherCours", u"DetacherCDTsDuCours", u"RattacherAuCours",
        u"RattacherAuCoursEtSemaine", u"ReporterSemaineAppelDansDomaineAppelCours"}) {
    // Methods declared as operations have the course checked through their link. The hand-written
    // ones are marked Aucun because they verify the course themselves, or through the method they
    // call. The names are compared as text, not as pointers.
    const bool LDeclare = UStringView(m) == u"Creer" || UStringView(m) == u"ModifierCours" ||
                          UStringView(m) == u"RattacherCours";
    r.push_back({.Methode = m,
                 .Parametre = u"ANumeroCours",
                 .Table = &Cours,
                 .Controle = LDeclare ? Existant : Aucun});
  }
  r.push_back(
      {.Methode = u"CreerAvecContenu", .Parametre = u"ANumeroCategorie", .Table = &Categories});
  r.push_back(
      {.Methode = u"CreerAvecContenu", .Parametre = u"ANumeroContenuCree", .Table = &Contenus});
  r.push_back(
      {.Methode = u"CreerAvecTravailAFaire", .Parametre = u"ANumeroTAFCree", .Table = &Travaux});
  r.push_back({.Methode = u"MAJDetachementSurChangementMatiere",
               .Parametre = u"ANumeroMatiere1",
               .Table = &Matieres});
  r.push_back({.Methode = u"MAJDetachementSurChangementMatiere",
               .Parametre = u"ANumeroMatiere2",
               .Table = &Matieres});
  for (const char16_t* m :
       {u"ModifierPlaceEtDureeSurConversion", u"ReporterSemaineAppelDansDomaineAppelCours"})
    r.push_back({.Methode = m, .Parametre = u"ANumeroDetachement", .Table = &Detachements});
  return r;
}

}  // namespace service_cahier_de_texte

const TDeclarationService& DeclarationServiceCahierDeTexte() {
  using namespace service_cahier_de_texte;
  // Built on the first call and kept, so Operations and Liens run once. The deleted resource's
  // number is declared together with its kind, because the number alone does not tell which table
  // it belongs to.
  static const TDeclarationService d{
      .Nom = u"TServiceCahierDeTexte",
      .Interface = IServiceCahierDeTexte::IID,
      .Table = &Cahiers,
      .Operations = Operations(),
      .Liens = Liens(),
      .LiensGenre = {{.Methode = u"MAJDetachementSurSuppressionRessource",
                      .Parametre = u"ANumeroRessource",
                      .ParametreGenre = u"AGenreRessource",
                      .TypeGenre = &InfoType<TypeGenreRessource>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Makes a new object for the base it is given, so the hand-written methods work on that
        // base and keep no state between two objects.
        return Nouveau<TMethodesCahierDeTexte>(b);
      }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCahierDeTexte);

}  // namespace tessaron
