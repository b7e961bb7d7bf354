// The precision groups and the resolution of their classes into class parts
// to generate (or existing parts of a reused group), their solution texts
// and the trace of a distribution.
#include <algorithm>
#include <string>

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/NommageParties.h"
#include "school/courses/PrecisionsCoursComplexe.h"
#include "school/model/settings/ParametresRessources.h"

namespace tessaron {

namespace {

// Turns each class that a group shares or halves into a number in one of two maps, positive for an
// existing class part and negative for a position in the group's list of parts to generate. The
// course object drives the generated case: it names the partition for a class, then asks each
// group concerned to add its part, so the name must be stored before the groups are called. The
// reuse case runs inside one group, by comparing what it holds with the components of the group
// found by name. The solution texts and the trace read these maps back and change nothing in them.
bool ResolutionEstCodeDedoublement(int64_t AMatiereLiee) {
  return AMatiereLiee < 0 && AMatiereLiee >= -4;
}

// Chooses the naming kind from the same number that carries either a subject or a halving code: -3
// and -4 name girls and boys, -1 and -2 halves, 0 a part without subject, and 12 a part named
// after subject 12.
TypeGenreGenerationAutomatiquePartie ResolutionGenre(int64_t AMatiereLiee) {
  if (AMatiereLiee == -3 || AMatiereLiee == -4) return GAPFillesGarcons;
  if (AMatiereLiee == -1 || AMatiereLiee == -2) return GAPDedoublement;
  if (AMatiereLiee == 0) return GAPAutre;
  return GAPMatiere;
}

// Wider than the kinds ResolutionGenre can return: a partition of the manual halving kind is
// recognised here too, since the parts of a reused group need not come from an automatic
// generation.
bool ResolutionEstPartitionDedoublement(TypeGenreGenerationAutomatiquePartie AGenre) {
  return AGenre == GAPDedoublement || AGenre == GAPFillesGarcons || AGenre == GAPDedoublementManuel;
}

UString ResolutionNomClasse(TBaseXiSco* B, uint32_t AClasse) {
  const TypeClasse* c = B->XiClasse()->TrouverArticle(AClasse);
  return c ? c->Nom : UString();
}

UString ResolutionNomPartition(TBaseXiSco* B, uint32_t APartition) {
  const TypePartition* p = B->XiPartition()->TrouverArticle(APartition);
  return p ? p->Nom : UString();
}

// Both sides are put in capitals before comparing, so "Math" and "MATH" count as one text.
bool ResolutionMemesTextes(const UString& A, const UString& B) {
  return MajusculesLocale(A) == MajusculesLocale(B);
}

// The texts without duplicates, case ignored, in their first order.
std::vector<UString> ResolutionSansDoublons(const std::vector<UString>& ATextes) {
  std::vector<UString> r;
  for (const UString& t : ATextes)
    if (std::none_of(r.begin(), r.end(),
                     [&t](const UString& x) { return ResolutionMemesTextes(x, t); }))
      r.push_back(t);
  return r;
}

}  // namespace

// --- TGroupeDePrecision

TGroupeDePrecision::TGroupeDePrecision(TPrecisionsCoursComplexe* APrecisionsMeres)
    : FBAseXi(APrecisionsMeres->BaseXi()), FPrecisionsMeres(APrecisionsMeres) {}

// The precise group name and the primary teacher are kept; only the held relations and what was
// resolved from them go.
void TGroupeDePrecision::Vider() {
  FRRessourcesExclusives.clear();
  FRClassesAPartager.clear();
  FRClassesADedoubler.clear();
  ViderSolution();
}

// The maps and the list of generated parts must be emptied together: a negative value left in a
// map would point into a list that no longer has that entry.
void TGroupeDePrecision::ViderSolution() {
  FSolutionPartage.clear();
  FSolutionDedoublement.clear();
  FPartiesGenerees.clear();
  FGroupeReutilise = 0;
  FNomGroupeGenere.clear();
}

void TGroupeDePrecision::DejaResolueEnPartitionPartage(uint32_t ARClasseAPartager,
                                                       uint32_t APartieChoisie) {
  FSolutionPartage[ARClasseAPartager] = APartieChoisie;
}

void TGroupeDePrecision::DejaResolueEnPartitionDedoublement(uint32_t ARClasseADedoubler,
                                                            uint32_t APartieChoisie) {
  FSolutionDedoublement[ARClasseADedoubler] = APartieChoisie;
}

// Only counts are compared, so the answer holds as long as the maps' keys are taken from the two
// sets. A relation removed from a set while its resolution stays would upset it. A group with
// nothing to share or halve counts as resolved.
bool TGroupeDePrecision::EstResolu() const {
  return FSolutionPartage.size() == FRClassesAPartager.size() &&
         FSolutionDedoublement.size() == FRClassesADedoubler.size();
}

uint32_t TGroupeDePrecision::MatiereCaracteristique(TypeModeRepartitionCours APourMode) const {
  // The test relies on the order of the enumeration: a mode inserted between these two bounds
  // would also get 0.
  if (APourMode >= rModeRepartitionQuinzaines && APourMode <= rModeRepartitionStdPermutable)
    return 0;
  const TPrecisionsCoursComplexe& P = *FPrecisionsMeres;
  const auto i = P.MatiereParRProf().find(FRProfPrimaire);
  const uint32_t m = i == P.MatiereParRProf().end() ? 0 : i->second;
  // A subject identifies a group only if no other distributed group has it. With subjects 12, 12
  // and 15, the first two groups get 0 and the third gets 15.
  for (int32_t k = 0; k < P.NbGroupesARepartir(); ++k) {
    const TGroupeDePrecision& g = P.GetGroupeDePrecision(k);
    if (&g != this && P.MatiereDuGroupe(k) == m) return 0;
  }
  return m;
}

void TGroupeDePrecision::Resoudre(uint32_t ARClasse, uint32_t APartition, int64_t AMatiereLiee,
                                  UStringView ATexteLibre, bool AUtiliserLibelle, bool APartage) {
  const uint32_t LClasse = FPrecisionsMeres->ClasseDeRelation(ARClasse);
  // Halving codes are negative and must not reach the naming as a subject number, so they are
  // passed as 0; the kind already tells the halves or sexes apart.
  const uint32_t LMatiere = AMatiereLiee > 0 ? uint32_t(AMatiereLiee) : 0;
  TypePartieGeneree p;
  p.PrefixePartie = NomAutomatiquePartie(*FBAseXi, LClasse, ResolutionGenre(AMatiereLiee),
                                         ATexteLibre, AUtiliserLibelle, LMatiere);
  p.ClasseMere = LClasse;
  p.Partition = APartition;
  p.MatiereLiee = AMatiereLiee;
  FPartiesGenerees.push_back(std::move(p));
  // The size is read after the insertion: the first part gives -1 and the third -3, which
  // TexteSolution turns back into index -1 - (-3) = 2. Parts must therefore not be reordered or
  // removed singly. Zero is never produced here, which keeps generated parts apart from existing
  // ones.
  const int64_t v = -int64_t(FPartiesGenerees.size());  // -1 - index
  (APartage ? FSolutionPartage : FSolutionDedoublement)[ARClasse] = v;
}

void TGroupeDePrecision::ResoudreEnNouvellePartition(uint32_t ARClasse, int64_t AMatiereLiee,
                                                     bool AUtiliserLibelle) {
  // The partition name is looked up by class relation and passed to the naming as free text, empty
  // if none was stored. The CreerPartition methods store it before calling here for that reason.
  const auto i = FPrecisionsMeres->PartitionsAGenerer().find(ARClasse);
  const UString LTexte = i == FPrecisionsMeres->PartitionsAGenerer().end() ? UString() : i->second;
  // Partition 0 marks a partition still to be generated. The code alone selects the map: -1 to -4
  // go to the halvings, while 0 and subjects go to the sharings.
  Resoudre(ARClasse, 0, AMatiereLiee, LTexte, AUtiliserLibelle,
           !ResolutionEstCodeDedoublement(AMatiereLiee));
}

void TGroupeDePrecision::ResoudreEnCompletantPartitionExistante(uint32_t ARClasseAPartager,
                                                                uint32_t APartition,
                                                                int64_t AMatiereLiee) {
  Resoudre(ARClasseAPartager, APartition, AMatiereLiee, {}, false, true);
}

void TGroupeDePrecision::AnalyserCompatibiliteGroupePrecise() {
  // An empty name, or one that matches no group, returns before anything is touched, so
  // resolutions already recorded stay.
  if (FNomGroupePrecise.empty()) return;
  const uint32_t LGroupe = FBAseXi->XiGroupe()->ChercherParNomKIV(FNomGroupePrecise);
  if (!LGroupe) return;
  TXiRelationCoursRessource* tr = FBAseXi->XiRelationCoursRessource();
  TXiPartieDeClasse* tp = FBAseXi->XiPartieDeClasse();
  TXiRelationGroupeComposante* tg = FBAseXi->XiRelationGroupeComposante();
  // What the group holds, by resource.
  std::set<uint32_t> LClassesExclusives, LPartiesExclusives, LClassesPartagees, LClassesDedoublees;
  // The components of a group are listed by resource number while the sets hold course relations,
  // so everything is converted before comparing. A relation without an article is skipped.
  for (uint32_t r : FRRessourcesExclusives) {
    const TypeRelationCoursRessource* x = tr->TrouverArticle(r);
    if (!x) continue;
    if (x->GenreRessource == TypeGenreRessource::Classe)
      LClassesExclusives.insert(x->NumeroRessource);
    if (x->GenreRessource == TypeGenreRessource::PartieDivision)
      LPartiesExclusives.insert(x->NumeroRessource);
  }
  for (uint32_t r : FRClassesAPartager)
    LClassesPartagees.insert(FPrecisionsMeres->ClasseDeRelation(r));
  for (uint32_t r : FRClassesADedoubler)
    LClassesDedoublees.insert(FPrecisionsMeres->ClasseDeRelation(r));

  const std::vector<uint32_t> LClasses = tg->ListerClassesDuGroupe(LGroupe);
  const std::vector<uint32_t> LParties = tg->ListerPartiesDuGroupe(LGroupe);
  // A whole class among the components must be held exclusively; sharing or halving it is not
  // enough.
  bool LCompatible = std::all_of(LClasses.begin(), LClasses.end(),
                                 [&](uint32_t c) { return LClassesExclusives.count(c) != 0; });
  // A component part is accepted if it is held exclusively itself, or if its class is halved or
  // shared, whichever fits the kind of its partition. A part from a halving partition is thus
  // refused for a class that is only shared.
  for (uint32_t p : LParties) {
    if (LPartiesExclusives.count(p)) continue;
    const uint32_t c = tp->GetNumeroClasse(p);
    const bool LDedoublement = ResolutionEstPartitionDedoublement(
        FBAseXi->XiPartition()->GetGenerationAutomatique(tp->GetNumeroPartition(p)));
    if (!(LDedoublement ? LClassesDedoublees : LClassesPartagees).count(c)) LCompatible = false;
  }
  // The reverse check: an exclusive class or part that is missing from the components also rules
  // the group out, otherwise reuse would silently drop it.
  for (uint32_t c : LClassesExclusives)
    if (std::find(LClasses.begin(), LClasses.end(), c) == LClasses.end()) LCompatible = false;
  for (uint32_t p : LPartiesExclusives)
    if (std::find(LParties.begin(), LParties.end(), p) == LParties.end()) LCompatible = false;
  // Each class shared (halved) has exactly one part among the components.
  auto ResoudreParComposantes = [&](const std::set<uint32_t>& ARelations, bool APartage) {
    for (uint32_t r : ARelations) {
      const uint32_t c = FPrecisionsMeres->ClasseDeRelation(r);
      std::vector<uint32_t> LDansClasse;
      for (uint32_t p : LParties)
        if (tp->GetNumeroClasse(p) == c) LDansClasse.push_back(p);
      // No part leaves the class unresolved, and two leave no way to choose. Exclusive parts of
      // the same class are counted too.
      if (LDansClasse.size() != 1) {
        LCompatible = false;
        return;
      }
      if (APartage)
        DejaResolueEnPartitionPartage(r, LDansClasse.front());
      else
        DejaResolueEnPartitionDedoublement(r, LDansClasse.front());
    }
  };
  if (LCompatible) ResoudreParComposantes(FRClassesAPartager, true);
  if (LCompatible) ResoudreParComposantes(FRClassesADedoubler, false);
  // The second pass can fail after the first has recorded resolutions, so everything is emptied
  // rather than leaving a partial solution.
  if (!LCompatible) {
    ViderSolution();
    return;
  }
  // Set last, so a non-zero value means that every check passed and every class was resolved to a
  // component.
  FGroupeReutilise = LGroupe;
}

UString TGroupeDePrecision::TexteSolution(uint32_t ARClasse,
                                          const TypeSolutionClasses& ASolution) const {
  const UString LClasse =
      ResolutionNomClasse(FBAseXi, FPrecisionsMeres->ClasseDeRelation(ARClasse));
  const auto i = ASolution.find(ARClasse);
  if (i == ASolution.end()) return LClasse + u"<?>?";
  const int64_t v = i->second;
  // Values from 1 up are numbers of class parts. If the part's article is not found, the text is
  // the same as for an unresolved class.
  if (v >= 1) {
    const TypePartieDeClasse* p = FBAseXi->XiPartieDeClasse()->TrouverArticle(uint32_t(v));
    if (!p) return LClasse + u"<?>?";
    return Format(u"%s<%s>%s",
                  {LClasse, ResolutionNomPartition(FBAseXi, p->NumeroPartition), p->Nom});
  }
  // Decodes the position written by Resoudre: -1 gives 0 and -2 gives 1. A value of 0 gives -1 and
  // falls under the unresolved text, as does a position past the end of the list.
  const int64_t LIndice = -1 - v;
  if (LIndice < 0 || LIndice >= int64_t(FPartiesGenerees.size())) return LClasse + u"<?>?";
  const TypePartieGeneree& g = FPartiesGenerees[size_t(LIndice)];
  if (g.Partition != 0)
    return Format(u"%s<%s>%s",
                  {LClasse, ResolutionNomPartition(FBAseXi, g.Partition), g.PrefixePartie});
  const auto n = FPrecisionsMeres->PartitionsAGenerer().find(ARClasse);
  const UString LPartition =
      n == FPrecisionsMeres->PartitionsAGenerer().end() ? UString() : n->second;
  return Format(u"%s<<%s>>%s", {LClasse, LPartition, g.PrefixePartie});
}

std::vector<UString> TGroupeDePrecision::StrSolution(bool APourDedoublement) const {
  std::vector<UString> r;
  const std::set<uint32_t>& LClasses = APourDedoublement ? FRClassesADedoubler : FRClassesAPartager;
  const TypeSolutionClasses& LSolution =
      APourDedoublement ? FSolutionDedoublement : FSolutionPartage;
  // One text per class in the order of the set, unresolved ones included; Tracer depends on this
  // to pair texts with classes by position.
  for (uint32_t c : LClasses) r.push_back(TexteSolution(c, LSolution));
  return r;
}

bool TGroupeDePrecision::VerifierSolution(std::span<const UString> ASolutionPartage,
                                          std::span<const UString> ASolutionDedoublement) const {
  // The counts are checked against the maps, not the sets, so unresolved classes are not counted
  // although StrSolution still gives a text for them.
  if (FSolutionPartage.size() != ASolutionPartage.size() ||
      FSolutionDedoublement.size() != ASolutionDedoublement.size())
    return false;
  // The order of the given texts does not matter, and two equal given texts may match the same
  // entry.
  auto Parmi = [](std::span<const UString> ADonnes, const std::vector<UString>& ATextes) {
    return std::all_of(ADonnes.begin(), ADonnes.end(), [&ATextes](const UString& t) {
      return std::any_of(ATextes.begin(), ATextes.end(),
                         [&t](const UString& x) { return ResolutionMemesTextes(x, t); });
    });
  };
  return Parmi(ASolutionPartage, StrSolution(false)) &&
         Parmi(ASolutionDedoublement, StrSolution(true));
}

// --- Partitions to generate

void TPrecisionsCoursComplexe::CreerPartitionPartage(uint32_t ARClasse,
                                                     TypeModeRepartitionCours AMode) {
  const std::vector<int32_t> LGroupes =
      IndicesRepartis(&TGroupeDePrecision::FRClassesAPartager, ARClasse);
  std::vector<UString> LCodes, LLibelles;
  for (int32_t i : LGroupes) {
    LCodes.push_back(CodeMatierePourNom(*FBAseXi, MatiereDuGroupe(i)));
    LLibelles.push_back(LibelleCourtMatiere(*FBAseXi, MatiereDuGroupe(i)));
  }
  // Reduced in place: from here the size is the number of different codes, which both the naming
  // below and the test of distinct codes use.
  LCodes = ResolutionSansDoublons(LCodes);
  UString LNom;
  // A single common code names the partition: MATH and MATH give "MATH". With MATH and PHYS the
  // code of the course's own subject is used, and if that is empty, the predefined name for
  // arbitrary partitions.
  if (LCodes.size() == 1 && !LCodes.front().empty()) {
    LNom = LCodes.front();
  } else {
    const TypeCours* c = FBAseXi->XiCours()->TrouverArticle(FCoursARepartir);
    LNom = c ? CodeMatierePourNom(*FBAseXi, c->NumeroMatiere) : UString();
    if (LNom.empty())
      LNom = FBAseXi->ParametresRessources()->GetNomPartitionPredefini(partitionArbitraire);
  }
  FPartitionsAGenerer[ARClasse] = LNom;
  if (AMode >= rModeRepartitionQuinzaines && AMode <= rModeRepartitionStdPermutable) {
    // In these modes the parts are not tied to a subject. The 0 passed is not a halving code, so
    // the class is still resolved as shared.
    for (int32_t i : LGroupes)
      GetGroupeDePrecision(i).ResoudreEnNouvellePartition(ARClasse, 0, false);
    return;
  }
  // Labels are used only when codes cannot tell the parts apart, no standard prefix is set and the
  // labels themselves all differ. Codes MATH, MATH and PHYS for three groups give 2 against 3, so
  // three different labels would be used.
  const bool LCodesDistincts = LCodes.size() == LGroupes.size();
  const bool LLibelles6Distincts = ResolutionSansDoublons(LLibelles).size() == LGroupes.size();
  const bool LAvecPrefixe = !FBAseXi->ParametresRessources()->GetPrefixePartieStd().empty();
  for (int32_t i : LGroupes)
    GetGroupeDePrecision(i).ResoudreEnNouvellePartition(
        ARClasse, MatiereDuGroupe(i), !(LCodesDistincts || LAvecPrefixe) && LLibelles6Distincts);
}

void TPrecisionsCoursComplexe::CreerPartitionDedoublement(uint32_t ARClasse) {
  // Passing false makes an absent choice come back as -1, the plain halving. This -2 is an imposed
  // partition meaning girls and boys, not the part code -2, which is a second half.
  const bool LFillesGarcons = GetPartitionImposeeDedoublement(ARClasse, false) == -2;
  FPartitionsAGenerer[ARClasse] = FBAseXi->ParametresRessources()->GetNomPartitionPredefini(
      LFillesGarcons ? partitionGarconsFilles : partitionDedoublement);
  // The second code of each pair is one less than the first: -1 then -2 for halves, -3 then -4 for
  // girls and boys. The group at index 0 takes the first and the others take the second.
  const int64_t LPremier = LFillesGarcons ? -3 : -1;
  for (int32_t i : IndicesRepartis(&TGroupeDePrecision::FRClassesADedoubler, ARClasse))
    GetGroupeDePrecision(i).ResoudreEnNouvellePartition(ARClasse, i == 0 ? LPremier : LPremier - 1,
                                                        false);
}

// --- Traces

std::vector<UString> TPrecisionsCoursComplexe::Tracer(const UString& ATitre, bool ATracerSolution) {
  std::vector<UString> r{ATitre};
  auto NomClasse = [this](uint32_t ARelation) {
    return ResolutionNomClasse(FBAseXi, ClasseDeRelation(ARelation));
  };
  for (int32_t i = 0; i < NbGroupesARepartir(); ++i) {
    const TGroupeDePrecision& g = GetGroupeDePrecision(i);
    const TypeRelationCoursRessource* x =
        FBAseXi->XiRelationCoursRessource()->TrouverArticle(g.FRProfPrimaire);
    // A missing relation gives teacher 0, and a missing teacher, subject or name becomes an empty
    // text, so a trace can be made of incomplete data.
    const uint32_t LProf = x ? x->NumeroRessource : 0;
    const TypeProfesseur* p = FBAseXi->XiProfesseur()->TrouverArticle(LProf);
    // A person's name is never traced in clear: its initial only.
    const UString LNom = p && !p->Nom.empty() ? p->Nom.substr(0, 1) + u"***" : UString();
    const uint32_t LMatiere = MatiereDuGroupe(i);
    const TypeMatiere* m = FBAseXi->XiMatiere()->TrouverArticle(LMatiere);
    r.push_back(Format(u"    #%d  prof %s [%u] mat %s [%u] code %s nomgroupe %s",
                       {i, LNom, LProf, m ? m->Libelle : UString(), LMatiere,
                        m ? m->Code : UString(), g.FNomGroupePrecise}));
    auto Classes = [&](const std::set<uint32_t>& AClasses, bool ADedoublement,
                       const char16_t* AEntete, const char16_t* AAucune) {
      if (AClasses.empty()) {
        r.push_back(AAucune);
        return;
      }
      UString l = AEntete;
      const std::vector<UString> LSolutions = g.StrSolution(ADedoublement);
      // Advances in step with the loop over the set, which is valid because StrSolution walks the
      // same set in the same order.
      size_t k = 0;
      for (uint32_t c : AClasses) l += (ATracerSolution ? LSolutions[k++] : NomClasse(c)) + u", ";
      r.push_back(l);
    };
    Classes(g.FRClassesAPartager, false, u"        partage ", u"        aucune classe à partager");
    Classes(g.FRClassesADedoubler, true, u"        dédoublement ",
            u"        aucune classe à dédoubler");
  }
  if (ATracerSolution) {
    UString l = u"    Partitions créées (Prefixes) : ";
    for (const auto& [c, n] : FPartitionsAGenerer) l += Format(u"%s<%s>, ", {NomClasse(c), n});
    r.push_back(l);
  }
  // The lines are written only once the whole list is built, so the trace and the returned list
  // have the same lines in the same order.
  for (const UString& l : r) Trace(l);
  return r;
}

}  // namespace tessaron
