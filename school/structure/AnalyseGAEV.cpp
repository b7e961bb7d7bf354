/*
 * Finds what stands against bringing a course under GAEV, and which courses and partitions are
 * drawn in with it, or come along when it leaves. Both analyses walk over class parts: a queue
 * starts with the parts of the course, and each part adds those tied to it by a group, a course or
 * its partition. A set of examined parts keeps the walk from going round in circles. On the way
 * in, causes of refusal gather as bits and a blocking one ends the walk; on the way out nothing is
 * refused. No state is kept between calls.
 */
#include "school/structure/AnalyseGAEV.h"

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <deque>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/core/ExceptionsLienParties.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

namespace {

// All 64 bits set, so a course counts as tied to a part whichever weeks it takes place in.
TypeDomaine SemainesToutesGAEV() {
  return TypeDomaine::DepuisValeur(~uint64_t(0));
}

// Decides which of two causes a course gets for the same finding, the plain one or the substitute
// one. A class council counts as normal here.
bool EstStatutNormalGAEV(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementNormal ||
         AStatut == TypeStatutCours::ConseilDeClasse;
}

// Keeps the order in which values were first met, which a sorted set would lose.
void AjouterUniqueGAEV(std::vector<uint32_t>& AListe, uint32_t AValeur) {
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

}  // namespace

// Each known bit is translated and then cleared from the local copy, so whatever is left is
// unknown here and becomes CRGAEV_Autre. A common group plus one unlisted bit gives
// CRGAEV_GroupePartiesMultiples and CRGAEV_Autre; a new link cause therefore still refuses,
// without its own name.
TypeCausesRefusGAEV CausesGAEVDuLien(uint16_t ACausesLien) {
  TypeCausesRefusGAEV r = 0;
  auto Traduire = [&](uint16_t ABit, TypeCauseRefusGAEV ACause) {
    if (!(ACausesLien & ABit)) return;
    r |= BitGAEV(ACause);
    ACausesLien &= uint16_t(~ABit);
  };
  Traduire(KCauseLienGroupeCommun, CRGAEV_GroupePartiesMultiples);
  Traduire(KCauseLienCoursCommuns, CRGAEV_CoursPartiesMultiples);
  Traduire(KCauseLienCoursSimultanes, CRGAEV_LiensCours);
  Traduire(KCauseLienSubstituts, CRGAEV_LiensSubstitutsGenants);
  if (ACausesLien) r |= BitGAEV(CRGAEV_Autre);
  return r;
}

// Without the permission to delete substitutes, any cause blocks. With it, a cause inside
// KCausesGAEVSubstituts alone lets the analysis go on, but the same cause together with one
// outside that mask still blocks.
bool CausesGAEVBloquantes(TypeCausesRefusGAEV ACauses, bool AAutoriserSuppressionSubstituts) {
  if (ACauses == 0) return false;
  return !AAutoriserSuppressionSubstituts || (ACauses & ~KCausesGAEVSubstituts) != 0;
}

// The message is made of the enumerators' own names in order of declaration, joined without a
// separator, so renaming an enumerator changes the text.
UString MessageRefusGAEV(TypeCausesRefusGAEV ACauses, bool AAutoriserSuppressionSubstituts) {
  UString r;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<TypeCauseRefusGAEV>>([&](auto D) {
    const TypeCausesRefusGAEV b = BitGAEV(D.value);
    if (!(ACauses & b)) return;
    // Follows the same rule as CausesGAEVBloquantes: causes that the permission lifts are not
    // named, and if there are no others the message is empty.
    if (AAutoriserSuppressionSubstituts && (b & KCausesGAEVSubstituts)) return;
    for (const char* c = D.name; *c; ++c) r.push_back(char16_t(*c));
  });
  return r;
}

// Parts attached directly come first, then those reached through groups, each once: part 5 plus a
// group of 5 and 8 gives 5, 8. Whole classes on the course are not looked at here; TesterCours
// checks them.
std::vector<uint32_t> TAnalyseGAEV::PartiesDuCours(uint32_t ACours) const {
  std::vector<uint32_t> r;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::PartieDivision))
    AjouterUniqueGAEV(r, t->Article(n).NumeroRessource);
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Groupe))
    for (uint32_t p :
         FBase->XiRelationGroupeComposante()->ListerPartiesDuGroupe(t->Article(n).NumeroRessource))
      AjouterUniqueGAEV(r, p);
  return r;
}

// A parent course is replaced by its children, because TesterCours answers CRGAEV_Autre for a
// parent.
std::vector<uint32_t> TAnalyseGAEV::CoursExamines(uint32_t ACours) const {
  if (FBase->XiCours()->EstCoursPere(ACours)) return FBase->XiCours()->ListerCoursFils(ACours);
  return {ACours};
}

// AParties is emptied at once and filled just when the causes found on this course do not block,
// so a caller can queue it without checking the result first.
TypeCausesRefusGAEV TAnalyseGAEV::TesterCours(uint32_t ACours, bool AAutoriserSuppressionSubstituts,
                                              std::vector<uint32_t>& AParties) const {
  AParties.clear();
  TXiCours* tc = FBase->XiCours();
  if (!tc->ArticleExiste(ACours)) return BitGAEV(CRGAEV_Autre);
  if (tc->EstCoursPere(ACours)) return BitGAEV(CRGAEV_Autre);
  const bool LNormal = EstStatutNormalGAEV(tc->GetStatutCours(ACours));
  TypeCausesRefusGAEV r = 0;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  if (!t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Classe).empty())
    r |= BitGAEV(LNormal ? CRGAEV_CoursMixte : CRGAEV_CoursSubstitutMixte);
  const std::vector<uint32_t> LParties = PartiesDuCours(ACours);
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  // Each part is compared with the ones after it, which covers every pair once. Parts of classes
  // 7, 9, 7 raise the cause at the first; one pair is enough, since the cause is a single bit.
  for (size_t i = 0; i < LParties.size(); ++i) {
    const uint32_t k = tp->GetNumeroClasse(LParties[i]);
    const bool LAutre = std::any_of(LParties.begin() + i + 1, LParties.end(),
                                    [&](uint32_t q) { return tp->GetNumeroClasse(q) == k; });
    if (LAutre) {
      r |= BitGAEV(LNormal ? CRGAEV_CoursPartiesMultiples : CRGAEV_CoursSubstitutPartiesMultiples);
      break;
    }
  }
  if (!CausesGAEVBloquantes(r, AAutoriserSuppressionSubstituts)) AParties = LParties;
  return r;
}

std::vector<uint32_t> TAnalyseGAEV::GroupesDePartie(uint32_t APartie) const {
  return FBase->XiRelationGroupeComposante()->ListerGroupesDeComposante(
      TypeGenreRessource::PartieDivision, APartie);
}

// Gathers courses that hold the part directly or through one of its groups, within the four
// statuses listed; class councils are not among them. For a child course the parent is added too,
// so the result names both.
std::vector<uint32_t> TAnalyseGAEV::CoursDePartie(uint32_t APartie) const {
  const TypeStatutsCours LStatuts{
      TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
      TypeStatutCours::EnseignementPermanence, TypeStatutCours::EnseignementHistorique};
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  std::vector<uint32_t> r;
  auto Ajouter = [&](uint32_t ARelation) {
    const uint32_t c = t->Article(ARelation).NumeroCours;
    AjouterUniqueGAEV(r, c);
    if (FBase->XiCours()->EstCoursFils(c))
      AjouterUniqueGAEV(r, FBase->XiCours()->GetNumeroCoursPere(c));
  };
  for (uint32_t n : t->ListerRelationsDeRessource(TypeGenreRessource::PartieDivision, APartie, true,
                                                  SemainesToutesGAEV(), LStatuts))
    Ajouter(n);
  for (uint32_t g : GroupesDePartie(APartie))
    for (uint32_t n : t->ListerRelationsDeRessource(TypeGenreRessource::Groupe, g, true,
                                                    SemainesToutesGAEV(), LStatuts))
      Ajouter(n);
  return r;
}

// A part is fixed if its own generation mode or that of its partition is one of these four. The
// partition is read after checking that it exists, since a part may have none.
bool TAnalyseGAEV::EstPartieFixe(uint32_t APartie) const {
  auto Fixe = [](TypeGenreGenerationAutomatiquePartie g) {
    return g == GAPDedoublement || g == GAPUnTiersDeuxTiers || g == GAPFillesGarcons ||
           g == GAPDedoublementManuel;
  };
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  if (Fixe(tp->Article(APartie).GenerationAutomatique)) return true;
  const uint32_t LPartition = tp->GetNumeroPartition(APartie);
  return FBase->XiPartition()->ArticleExiste(LPartition) &&
         Fixe(FBase->XiPartition()->GetGenerationAutomatique(LPartition));
}

// Returns the causes found on one part and puts in AFurther the parts to examine next. With
// AArreter it returns at the first blocking cause; without it, the remaining checks still run and
// add theirs.
TypeCausesRefusGAEV TAnalyseGAEV::TesterPartie(const TypeDateEffet& ADateEffet, uint32_t APartie,
                                               const std::set<uint32_t>& AExaminees,
                                               bool AAutoriserSuppressionSubstituts, bool AArreter,
                                               TResultatAnalyseGAEV& AResultat,
                                               std::vector<uint32_t>& AFurther) const {
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  if (!tp->ArticleExiste(APartie) || APartie == tp->NumeroPartieVide()) return 0;
  // A part already under GAEV has nothing to test, and as AFurther stays empty the walk does not
  // go on through it.
  if (tp->EstPartieGaev(APartie)) return 0;
  TypeCausesRefusGAEV r = 0;
  auto Arret = [&] { return AArreter && CausesGAEVBloquantes(r, AAutoriserSuppressionSubstituts); };
  // A part outside any partition has no sisters to vary with.
  const uint32_t LPartition = tp->GetNumeroPartition(APartie);
  const bool LAvecPartition = FBase->XiPartition()->ArticleExiste(LPartition);
  // Recorded before any check, so the partition of a refused part is in the result as well.
  if (LAvecPartition) AjouterUniqueGAEV(AResultat.Partitions, LPartition);
  if (EstPartieFixe(APartie)) r |= BitGAEV(CRGAEV_PartieFixe);
  if (Arret()) return r;
  const uint32_t LClasse = tp->GetNumeroClasse(APartie);
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  for (uint32_t g : GroupesDePartie(APartie)) {
    // A group refuses if it holds a whole class, or several parts of this part's class. Otherwise
    // all its parts follow; APartie is among them, and the caller drops it as already examined.
    if (!tg->ListerClassesDuGroupe(g).empty()) {
      r |= BitGAEV(CRGAEV_GroupeMixte);
    } else if (tg->ListerPartiesDuGroupeDansClasse(g, LClasse).size() > 1) {
      r |= BitGAEV(CRGAEV_GroupePartiesMultiples);
    } else {
      for (uint32_t q : tg->ListerPartiesDuGroupe(g)) AFurther.push_back(q);
    }
    if (Arret()) return r;
  }
  for (uint32_t c : CoursDePartie(APartie)) {
    // Inserted before the tests, so the result also lists parent courses, which are not tested,
    // and courses that cause the refusal.
    AResultat.Cours.insert(c);
    if (FBase->XiCours()->EstCoursPere(c)) continue;
    std::vector<uint32_t> LParties;
    const TypeCausesRefusGAEV k = TesterCours(c, AAutoriserSuppressionSubstituts, LParties);
    if (k & (BitGAEV(CRGAEV_CoursSubstitutMixte) | BitGAEV(CRGAEV_CoursSubstitutPartiesMultiples)))
      AResultat.SubstitutsGenants.insert(c);
    r |= k;
    AFurther.insert(AFurther.end(), LParties.begin(), LParties.end());
    if (Arret()) return r;
  }
  const std::vector<uint32_t> LSoeurs =
      LAvecPartition ? tp->EnsemblePartiesSoeurs(APartie) : std::vector<uint32_t>{};
  for (uint32_t s : LSoeurs) {
    // A pair of sisters is checked once, from the one examined first: part 4 checks 6, and later 6
    // passes over 4.
    if (s == APartie || AExaminees.contains(s)) continue;
    if (FBase->RequetesEleve()->PartiesLieesParEleves(ADateEffet, APartie, s)) {
      r |= BitGAEV(CRGAEV_LiensEleves);
      break;
    }
  }
  if (Arret()) return r;
  if (LAvecPartition) r |= TesterLiensHorsPartition(APartie, AAutoriserSuppressionSubstituts);
  if (Arret()) return r;
  // The sisters are queued last, once no check has stopped the method: a partition changes as a
  // whole, so each of its parts must pass the same tests.
  for (uint32_t s : LSoeurs)
    if (s != APartie) AFurther.push_back(s);
  return r;
}

TypeCausesRefusGAEV TAnalyseGAEV::TesterLiensHorsPartition(
    uint32_t APartie, bool AAutoriserSuppressionSubstituts) const {
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  TXiRelationPartiesDeClasse* tl = FBase->XiRelationPartiesDeClasse();
  IPtr<IServiceIntegriteGestionParties> LLiens;
  TypeCausesRefusGAEV r = 0;
  for (uint32_t q : tp->ListerPartiesDeClasseHorsPartition(tp->GetNumeroClasse(APartie),
                                                           tp->GetNumeroPartition(APartie))) {
    // Parts already linked need no new link, so there is nothing to ask about them.
    if (q == APartie || tl->ExisteRelation(APartie, q)) continue;
    // The service is requested at the first pair that needs it, so a part with no such pair never
    // requires it.
    if (!LLiens) LLiens = ServiceRequis<IServiceIntegriteGestionParties>(FBase);
    r |= CausesGAEVDuLien(LLiens->CausesRefusLien(APartie, q));
    // Stops at the first blocking link whatever AArreter says, so links with later parts may add
    // causes that are not reported.
    if (CausesGAEVBloquantes(r, AAutoriserSuppressionSubstituts)) break;
  }
  return r;
}

// Tests the course, or its children, then walks over the parts. For part 5 with a sister 6 that
// shares a group with part 9, the parts are examined in the order 5, 6, 9.
TResultatAnalyseGAEV TAnalyseGAEV::AnalyserGAEV(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                bool AAutoriserSuppressionSubstituts,
                                                bool AArreter) const {
  TResultatAnalyseGAEV r;
  std::deque<uint32_t> LATraiter;
  for (uint32_t k : CoursExamines(ACours)) {
    std::vector<uint32_t> LParties;
    const TypeCausesRefusGAEV c = TesterCours(k, AAutoriserSuppressionSubstituts, LParties);
    r.Causes |= c;
    r.Cours.insert(k);
    if (c & (BitGAEV(CRGAEV_CoursSubstitutMixte) | BitGAEV(CRGAEV_CoursSubstitutPartiesMultiples)))
      r.SubstitutsGenants.insert(k);
    LATraiter.insert(LATraiter.end(), LParties.begin(), LParties.end());
    if (AArreter && CausesGAEVBloquantes(r.Causes, AAutoriserSuppressionSubstituts)) return r;
  }
  std::set<uint32_t> LExaminees;
  // A blocking cause ends the walk even without AArreter. That flag decides only whether the
  // children of the course, and the checks on the current part, are all gone through first.
  while (!LATraiter.empty() && !CausesGAEVBloquantes(r.Causes, AAutoriserSuppressionSubstituts)) {
    const uint32_t p = LATraiter.front();
    LATraiter.pop_front();
    // The same part can be queued several times before its turn; the insertion lets just the first
    // through, which also guarantees that the walk ends.
    if (!LExaminees.insert(p).second) continue;
    std::vector<uint32_t> LFurther;
    r.Causes |= TesterPartie(ADateEffet, p, LExaminees, AAutoriserSuppressionSubstituts, AArreter,
                             r, LFurther);
    for (uint32_t q : LFurther)
      if (!LExaminees.contains(q)) LATraiter.push_back(q);
  }
  return r;
}

// Follows the same ties as AnalyserGAEV, but without tests, causes or dates: the result holds just
// the courses and partitions that go together.
TResultatAnalyseGAEV TAnalyseGAEV::AnalyserNonGAEV(uint32_t ACours) const {
  TResultatAnalyseGAEV r;
  TXiPartieDeClasse* tp = FBase->XiPartieDeClasse();
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  std::deque<uint32_t> LATraiter;
  for (uint32_t k : CoursExamines(ACours)) {
    r.Cours.insert(k);
    for (uint32_t p : PartiesDuCours(k)) LATraiter.push_back(p);
  }
  std::set<uint32_t> LExaminees;
  while (!LATraiter.empty()) {
    const uint32_t p = LATraiter.front();
    LATraiter.pop_front();
    if (!LExaminees.insert(p).second) continue;
    // A part that is not under GAEV ends its branch, so the walk spreads only through GAEV parts.
    // Existence is checked first because the number may come from a relation.
    if (!tp->ArticleExiste(p) || !tp->EstPartieGaev(p)) continue;
    AjouterUniqueGAEV(r.Partitions, tp->GetNumeroPartition(p));
    for (uint32_t g : GroupesDePartie(p))
      for (uint32_t q : tg->ListerPartiesDuGroupe(g)) LATraiter.push_back(q);
    for (uint32_t c : CoursDePartie(p)) {
      r.Cours.insert(c);
      for (uint32_t q : PartiesDuCours(c)) LATraiter.push_back(q);
    }
    for (uint32_t s : tp->EnsemblePartiesSoeurs(p)) LATraiter.push_back(s);
  }
  return r;
}

// Reduces the courses to the normal ones that stand for themselves. With 10 the parent of 11 and
// 12, courses 10, 11, 12, 20 and 20 excluded, the result is 10 alone.
std::vector<uint32_t> TAnalyseGAEV::CoursLies(const std::set<uint32_t>& ACours,
                                              const std::set<uint32_t>& AExclus) const {
  TXiCours* tc = FBase->XiCours();
  std::set<uint32_t> LSansFils = AExclus;
  // Excluding a parent also excludes its children, even if they are listed in ACours on their own.
  for (uint32_t c : AExclus)
    if (tc->ArticleExiste(c) && tc->EstCoursPere(c))
      for (uint32_t f : tc->ListerCoursFils(c)) LSansFils.insert(f);
  // A child whose parent is in the list is left out, as the parent already stands for it; a child
  // listed without its parent stays.
  for (uint32_t c : ACours)
    if (tc->ArticleExiste(c) && tc->EstCoursPere(c))
      for (uint32_t f : tc->ListerCoursFils(c)) LSansFils.insert(f);
  std::vector<uint32_t> r;
  // The set is sorted, so the result comes in ascending order. Numbers with no record are passed
  // over before their status is read.
  for (uint32_t c : ACours)
    if (!LSansFils.contains(c) && tc->ArticleExiste(c) &&
        tc->GetStatutCours(c) == TypeStatutCours::EnseignementNormal)
      r.push_back(c);
  return r;
}

}  // namespace tessaron
