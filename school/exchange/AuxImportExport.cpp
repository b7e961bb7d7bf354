/*
 * Prepares the school's groups for the STS export and gives each group it retains a short export
 * name. PreparerLesGroupes drives it: courses are first split into week sets whose resources do
 * not change, groups are generated for courses that need a single one, correspondences are
 * established per establishment, and NommerGroupes then fills the association of group numbers to
 * names. The pre-processing steps share the base, each in its own transaction, so a step that is
 * rolled back does not stop the next. Course compaction is suspended by the splitting and resumed
 * by TerminerPreparationGroupes, which therefore has to come last.
 */
#include "school/exchange/AuxImportExport.h"

#include <algorithm>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompactageCours.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/TraitementImport.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"

namespace tessaron {

namespace {

// Length limit of a derived export name, suffix letters and prefix characters included. A national
// name is returned as it stands and is not held to it.
constexpr size_t KLongueurNomExportGroupe = 8;

// Only a to z are raised; accented letters stay as they are, so a name that still holds one cannot
// equal a working name.
UString MajusculesAsciiNomExport(UStringView ATexte) {
  UString r(ATexte);
  for (char16_t& c : r)
    if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
  return r;
}

bool LettreOuChiffreNomExport(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The working name of step 2: ASCII, trimmed, one blank per run, only the
// kept characters, upper case.
UString NomDeTravailExportGroupe(UStringView ANom) {
  UString a;
  // The cast through uint8_t keeps a converted character within 0 to 255; a negative char would
  // otherwise widen to a high UTF-16 value.
  for (char16_t c : ANom) a += char16_t(uint8_t(c < 0x80 ? char(c) : CaractereVersAscii(c)));
  size_t d = a.find_first_not_of(u' '), f = a.find_last_not_of(u' ');
  // A name made only of blanks has no first character to start from and becomes empty, which
  // avoids calling substr with npos.
  a = d == UString::npos ? UString() : a.substr(d, f - d + 1);
  UString r;
  for (char16_t c : a) {
    // The test looks at the last character kept, not the last one read, so blanks on either side
    // of a dropped character also merge: "A ( B" gives "A B".
    if (c == u' ' && !r.empty() && r.back() == u' ') continue;
    if (c == u' ' || c == u'-' || c == u'_' || LettreOuChiffreNomExport(c)) r += c;
  }
  return MajusculesAsciiNomExport(r);
}

}  // namespace

// A national name wins outright, without consulting the constraints. Otherwise the name is derived
// from the group's own and altered until no constraint refuses it and it fits the limit. An unset
// constraint refuses nothing.
UString TAuxImportExport::NomExportGroupe(const UString& ANomGroupe, const UString& ANomNational,
                                          const TContraintesNomExportGroupe& AContraintes,
                                          bool& AIdentique) {
  if (!ANomNational.empty()) {
    AIdentique = true;
    return ANomNational;
  }
  UString n = NomDeTravailExportGroupe(ANomGroupe);
  size_t LLimite = KLongueurNomExportGroupe;
  // Suffix letters, 0 while unused. L1 runs from A to Z; L2 moves on only when L1 has run out, so
  // it changes the slower of the two although it is written last.
  char16_t L1 = 0, L2 = 0;
  auto Vrai = [](const std::function<bool(const UString&)>& f, const UString& s) {
    return f && f(s);
  };
  // n is carried from one try to the next. With "3A ANGLAIS" the first try is "3A ANGLA"; if that
  // is taken, the limit drops to 7 and the tries become "3A ANGL" plus A, then plus B. Cutting to
  // the limit is what removes the previous letter from a long name, whereas a shorter name keeps
  // its letters and grows until it reaches the limit.
  for (;;) {
    // Cutting comes before the letters are added, so the suffix survives and the end of the name
    // is what gets lost. A prefix put in front by an earlier try is kept for the same reason.
    if (n.size() > LLimite) n.resize(LLimite);
    if (L1) n += L1;
    if (L2) n += L2;
    while (Vrai(AContraintes.GroupeNationalPorteNom, n)) n.insert(0, u"_");
    while (Vrai(AContraintes.DivisionNationalePorteNom, n)) n.insert(0, u"-");
    // The length is tested again because the prefixes are inserted after the cut. "ANGLAIS1" held
    // by a national group becomes "_ANGLAIS1", nine characters, so another try follows with limit
    // 7 and gives "_ANGLAIA".
    if (!Vrai(AContraintes.NomDejaDonne, n) && n.size() <= KLongueurNomExportGroupe) break;
    if (!L1) {
      L1 = u'A';
      // Room for the first letter is reserved once, from 8 to 7. When L1 restarts beside an L2,
      // the limit is already 6 and must stay there.
      if (L2 == 0 && LLimite == KLongueurNomExportGroupe) --LLimite;
    } else if (L1 == u'Z') {
      // After Z the first letter is dropped for one try, so L2 stands alone: "3A ANG" plus A,
      // seven characters. L1 then starts again at A and the name is back to eight.
      L1 = 0;
      if (!L2) {
        L2 = u'A';
        --LLimite;
      } else if (L2 == u'Z') {
        // Both letters have reached Z, so no suffix is left. The exception leaves through
        // NommerGroupes, and PreparerLesGroupes passes it on after ending the preparation.
        throw Exception(Format(RS_NomExportGroupeEpuise, {ANomGroupe}));
      } else {
        ++L2;
      }
    } else {
      ++L1;
    }
  }
  // The comparison is with the full original name, changed in case only. "3a ang" exported as "3A
  // ANG" counts as identical, while a name that was cut, filtered, prefixed or given a suffix does
  // not.
  AIdentique = n == MajusculesAsciiNomExport(ANomGroupe);
  return n;
}

// One course is enough: it must have the group during the school year, be normal teaching, not be
// manually excluded from the export and have a weighting above zero. With the filter on, a group
// outside the establishment is turned down before its courses are read.
bool TAuxImportExport::LeGroupeNumeroEstUtiliseeDansUnCoursExportePourSTS(
    TBaseXiSco* ABaseXiSco, uint32_t ANumeroGroupe, uint32_t ANumeroEtablissement,
    bool AFiltreEtablissement) {
  if (AFiltreEtablissement &&
      !ABaseXiSco->RequetesGroupe()->EstGroupeDeLEtablissement(ANumeroGroupe, ANumeroEtablissement))
    return false;
  TXiRelationCoursRessource* t = ABaseXiSco->XiRelationCoursRessource();
  const TypeDomaine LAnnee = ABaseXiSco->ParametresAnnee()->GetDomaineAnneeScolaire();
  for (uint32_t n :
       t->ListerRelationsDeRessourceSurDomaine(TypeGenreRessource::Groupe, ANumeroGroupe, LAnnee)) {
    const TypeCours* c = ABaseXiSco->XiCours()->TrouverArticle(t->Article(n).NumeroCours);
    if (c && c->StatutCours == TypeStatutCours::EnseignementNormal &&
        c->StatutExportationSTSWEB != SESTS_ManuelNonExporter &&
        ABaseXiSco->XiPonderation()->GetValeur(c->NumeroPonderation) > 0)
      return true;
  }
  return false;
}

// Cuts the weeks of P that fall in the year Y into sets within which the same relations apply.
// Example: P is weeks 1 to 10, one relation covers 1 to 6 and another 7 to 10; the result is the
// two sets 1 to 6 and 7 to 10. Weeks of P that no relation covers are not returned when a cut has
// been made.
std::vector<TypeDomaine> TAuxImportExport::PartitionSemaines(
    const TypeDomaine& P, const TypeDomaine& Y, const std::vector<TypeDomaine>& ARelations) {
  // Fills the gaps between the first and last week. An empty domain has neither, so it is returned
  // empty.
  auto Intervalle = [](const TypeDomaine& d) {
    TypeDomaine r;
    if (!d.EstVide())
      r.AjouterIntervalle(int32_t(d.PremiereSemaine()), int32_t(d.DerniereSemaine()));
    return r;
  };
  // C starts as all the course's weeks in the year and loses those of each relation; what remains
  // at the end are the weeks without any resource.
  TypeDomaine C = Y * P;
  std::vector<TypeDomaine> L{Intervalle(C)};
  for (const TypeDomaine& d : ARelations) {
    C.EnleverDomaine(d);
    // A relation over the whole of P cannot separate one week from another, but its weeks had to
    // leave C first, hence the order of these two lines.
    if (d == P) continue;
    const TypeDomaine H = P - d;  // the weeks without this resource
    for (size_t i = 0; i < L.size(); ++i) {
      const TypeDomaine F = L[i], x = F * H;
      // A set that lies wholly with or wholly without the resource needs no cut; this also keeps
      // empty sets out of the list.
      if (x.EstVide() || x == F) continue;
      L[i] = x;
      // The inserted half is visited on the next turn, where it no longer meets H and is passed
      // over, so the growing list still ends.
      L.insert(L.begin() + std::ptrdiff_t(i) + 1, F - x);
    }
  }
  // Nothing was cut and the course has no gap in the year: the answer is one set over the full
  // span of P, including any part outside the year.
  if (L.size() == 1 && L[0] == P * Y) return {Intervalle(P)};
  std::vector<TypeDomaine> r;
  // Gap weeks entered through the filled interval and can end up alone. With P as weeks 1, 2 and 4
  // and relations on {1} and on {2, 4}, the sets are {2, 4}, {1} and {3}; the last holds no week
  // of P and is dropped here.
  for (const TypeDomaine& F : L)
    if (F.EstDisjoint(C) && !F.EstDisjoint(P)) r.push_back(F);
  std::sort(r.begin(), r.end(), [](const TypeDomaine& a, const TypeDomaine& b) {
    return TOrdreDomaineListe::Inferieur(a, b);
  });
  return r;
}

// The course must exist, since its article is read without a lookup test. The list passed in is
// replaced, not added to.
void TAuxImportExport::PartitionSemainesCours(TBaseXiSco* ABaseXiSco, uint32_t ACours,
                                              bool AAvecSalles, TypeListeDomaine& APartition) {
  const TypeCours& c = ABaseXiSco->XiCours()->Article(ACours);
  std::vector<TypeDomaine> r;
  // A course without a calendar gets one set covering the whole domain range, which the splitting
  // reads as nothing to do.
  if (!c.NumeroCalendrier) {
    TypeDomaine LTout;
    LTout.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
    r.push_back(LTout);
  } else {
    TXiRelationCoursRessource* t = ABaseXiSco->XiRelationCoursRessource();
    std::vector<TypeDomaine> LRelations;
    for (uint32_t n : t->ListerRelationsDuCours(ACours)) {
      const TypeRelationCoursRessource& e = t->Article(n);
      // Without rooms, a course that only changes room from week to week stays in one piece.
      if (e.GenreRessource == TypeGenreRessource::Salle && !AAvecSalles) continue;
      LRelations.push_back(e.DomaineRelation);
    }
    r = PartitionSemaines(c.DomainePotentiel,
                          ABaseXiSco->ParametresAnnee()->GetDomaineAnneeScolaire(), LRelations);
  }
  APartition = TypeListeDomaine();
  for (const TypeDomaine& d : r) APartition.Append(d);
}

// Splits each course along its partition and appends to both output lists. A course goes into
// AEchecs at most once per pass; its remaining sets are then given up, but the splits already made
// for it are not undone here.
void TAuxImportExport::FractionnerCoursParSemaines(TBaseXiSco* ABaseXiSco,
                                                   const std::vector<uint32_t>& ACours,
                                                   bool AAvecSalles, std::vector<uint32_t>& AEchecs,
                                                   std::vector<uint32_t>& ACrees) {
  IPtr<IServiceCours> LService = ServiceRecense<IServiceCours>(ABaseXiSco);
  // Compaction stays suspended when this method returns. TerminerPreparationGroupes resumes it, so
  // a caller has to reach that call afterwards.
  if (LService) LService->SuspendreCompactage();
  TGardeFairePlace LFairePlace(ABaseXiSco);
  TXiCours* t = ABaseXiSco->XiCours();
  auto Fractionner = [&](uint32_t ACandidat, const TypeDomaine& ASet, uint32_t& ANouveau) {
    // The registered service does the split when there is one; otherwise the course engine is
    // called directly. Both return a refusal set, empty on success, and hand back the number of
    // the new course.
    if (LService) return LService->Fractionner(ACandidat, ASet, cModeManuel, ANouveau);
    return GetAppelsMoteurCours(ABaseXiSco)
        ->FractionnerCours(ACandidat, ASet, cModeManuel, ANouveau);
  };
  for (uint32_t c : ACours) {
    if (!t->TrouverArticle(c)) continue;
    TypeListeDomaine LPartition;
    PartitionSemainesCours(ABaseXiSco, c, AAvecSalles, LPartition);
    const std::vector<TypeDomaine> LSets = LPartition.Items();
    if (LSets.size() <= 1) continue;
    // After a split, the weeks of a later set may belong to the original or to any piece made from
    // it. Both are therefore kept as candidates, and the first one whose potential weeks meet the
    // set is split next.
    std::vector<uint32_t> LCandidats{c};
    for (size_t i = LSets.size(); i-- > 0;) {
      uint32_t LCandidat = 0;
      for (uint32_t k : LCandidats)
        if (const TypeCours* e = t->TrouverArticle(k);
            e && !e->DomainePotentiel.EstDisjoint(LSets[i])) {
          LCandidat = k;
          break;
        }
      uint32_t LNouveau = 0;
      if (!LCandidat || !Fractionner(LCandidat, LSets[i], LNouveau).EstVide()) {
        AEchecs.push_back(c);
        break;
      }
      // A zero means that no course was created, so there is no piece to remember or report.
      if (LNouveau) {
        LCandidats.push_back(LNouveau);
        ACrees.push_back(LNouveau);
      }
    }
  }
}

// The pre-processing must come before the naming, because it changes the courses and groups on
// which the naming decides. If the naming throws, the preparation is still ended before the
// exception goes on.
void TAuxImportExport::PreparerLesGroupes(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissement,
                                          TAssociationCardinalString& AExportGroupes,
                                          bool AFiltreEtablissement) {
  PreTraitementExportationSTSWEB_(ABaseXiSco, true, ANumeroEtablissement, AFiltreEtablissement);
  try {
    NommerGroupes(ABaseXiSco, ANumeroEtablissement, AExportGroupes, AFiltreEtablissement);
  } catch (...) {
    TerminerPreparationGroupes(ABaseXiSco);
    throw;
  }
  TerminerPreparationGroupes(ABaseXiSco);
}

// Names are given only to groups that have at least one component and are used in an exported
// course. Names already in the association on entry count as taken, except a group's own entry, so
// a second pass does not collide with itself.
void TAuxImportExport::NommerGroupes(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissement,
                                     TAssociationCardinalString& AExportGroupes,
                                     bool AFiltreEtablissement) {
  TXiGroupe* LGroupes = ABaseXiSco->XiGroupe();
  TXiGroupeGEP* LGroupesGEP = ABaseXiSco->XiGroupeGEP();
  TXiDivisionGEP* LDivisionsGEP = ABaseXiSco->XiDivisionGEP();
  TXiRelationGroupeComposante* LComposantes = ABaseXiSco->XiRelationGroupeComposante();
  // The establishment is a base-establishment row, as for the classes
  // (every row without filter).
  auto DeLEtablissement = [&](uint32_t ANumeroEtablissementBase) {
    return !AFiltreEtablissement || ANumeroEtablissementBase == ANumeroEtablissement;
  };
  std::vector<uint32_t> LAvecComposante;
  for (uint32_t r : LComposantes->GetNumerosArticles())
    if (const auto* c = LComposantes->TrouverArticle(r)) LAvecComposante.push_back(c->NumeroGroupe);
  // Sorted for the binary searches below; a group with several components appears several times,
  // which does them no harm.
  std::sort(LAvecComposante.begin(), LAvecComposante.end());

  for (uint32_t g : LGroupes->GetNumerosArticles()) {
    const TypeGroupe* LGroupe = LGroupes->TrouverArticle(g);
    if (!LGroupe || !std::binary_search(LAvecComposante.begin(), LAvecComposante.end(), g) ||
        !LeGroupeNumeroEstUtiliseeDansUnCoursExportePourSTS(ABaseXiSco, g, ANumeroEtablissement,
                                                            AFiltreEtablissement))
      continue;
    const TypeGroupeGEP* LNational =
        LGroupe->NumeroGroupeGEP ? LGroupesGEP->TrouverArticle(LGroupe->NumeroGroupeGEP) : nullptr;
    // These constraints capture the current group by reference and are meant for this turn of the
    // loop only.
    TContraintesNomExportGroupe c;
    c.GroupeNationalPorteNom = [&](const UString& ANom) {
      for (uint32_t n : LGroupesGEP->GetNumerosArticles()) {
        const TypeGroupeGEP* e = LGroupesGEP->TrouverArticle(n);
        if (!e || !DeLEtablissement(e->NumeroEtablissementBase)) continue;
        // Candidate names are already in upper case, so national names are raised before
        // comparing. A name borne by a national group thus forces a prefix even if the group
        // linked to it has not been reached yet.
        if (MajusculesAsciiNomExport(e->Nom) != ANom) continue;
        // The group's own national group, used by no group, does not count.
        if (n == LGroupe->NumeroGroupeGEP) {
          bool LUtilise = false;
          for (uint32_t a : LGroupes->GetNumerosArticles())
            if (const TypeGroupe* o = LGroupes->TrouverArticle(a);
                o && a != g && o->NumeroGroupeGEP == n)
              LUtilise = true;
          if (!LUtilise) continue;
        }
        return true;
      }
      return false;
    };
    c.DivisionNationalePorteNom = [&](const UString& ANom) {
      for (uint32_t n : LDivisionsGEP->GetNumerosArticles()) {
        const TypeDivisionGEP* e = LDivisionsGEP->TrouverArticle(n);
        if (e && DeLEtablissement(e->NumeroEtablissementBase) &&
            MajusculesAsciiNomExport(e->Nom) == ANom)
          return true;
      }
      return false;
    };
    c.NomDejaDonne = [&](const UString& ANom) {
      uint32_t k = 0;
      UString v;
      for (bool b = AExportGroupes.PremierParCle(k, v); b; b = AExportGroupes.SuivantParCle(k, v))
        if (k != g && v == ANom) return true;
      return false;
    };
    bool LIdentique = false;
    AExportGroupes.SetValeur(
        g, NomExportGroupe(LGroupe->NomKIV, LNational ? LNational->Nom : UString(), c, LIdentique));
  }
}

namespace {

// One step of the pre-processing in its own transaction: rolled back whole
// and journalled (its number and the number of courses, no name) when it
// fails; the next step runs on the base as it was before this one.
template <class F>
void EtapePreTraitement(TBaseXiSco* ABaseXiSco, int32_t AEtape, size_t ANbCours, F&& AEtapeFaite) {
  // The scope covers the whole step, and validation sits inside the try, so a failure while
  // validating is rolled back too. A standard exception ends here: the caller gets no sign of it
  // beyond the trace.
  TPorteeTransaction LPortee(ABaseXiSco, 0, TypeRepliTransaction::Tables);
  try {
    AEtapeFaite();
    LPortee.Valider();
  } catch (const std::exception&) {
    LPortee.Annuler();
    TTraceSimple::Tracer(KTracePreparationGroupes,
                         Format(u"Préparation des groupes : étape %d annulée (%d cours)",
                                {AEtape, int32_t(ANbCours)}),
                         1);
  }
}

// A snapshot of the numbers, so that callers can create courses while walking the list.
std::vector<uint32_t> TousLesCours(TBaseXiSco* ABaseXiSco) {
  std::vector<uint32_t> r;
  for (uint32_t c : ABaseXiSco->XiCours()->GetNumerosArticles())
    if (ABaseXiSco->XiCours()->TrouverArticle(c)) r.push_back(c);
  return r;
}

}  // namespace

// The order matters: splitting creates the courses that the group generation then works on, and
// correspondences are established once the groups exist. AUniquementPourGroupe affects only the
// last step.
void TAuxImportExport::PreTraitementExportationSTSWEB_(TBaseXiSco* ABaseXiSco,
                                                       bool AUniquementPourGroupe,
                                                       uint32_t ANumeroEtablissement,
                                                       bool AFiltreEtablissement) {
  const std::vector<uint32_t> LTous = TousLesCours(ABaseXiSco);
  const TypeDomaine LAnnee = ABaseXiSco->ParametresAnnee()->GetDomaineAnneeScolaire();
  TXiCours* t = ABaseXiSco->XiCours();

  std::vector<uint32_t> LNonFils;
  // Son courses are left out, as the splitting starts from courses that are not themselves pieces.
  // The filter keeps those with a class of the establishment.
  for (uint32_t c : LTous)
    if (!t->EstCoursFils(c) &&
        (!AFiltreEtablissement ||
         ABaseXiSco->RequetesCours()->CoursAvecClasseDeEtablissement(c, ANumeroEtablissement)))
      LNonFils.push_back(c);
  EtapePreTraitement(ABaseXiSco, 1, LNonFils.size(), [&] {
    std::vector<uint32_t> LEchecs, LCrees;
    FractionnerCoursParSemaines(ABaseXiSco, LNonFils, false, LEchecs, LCrees);
  });

  // The sons are read again: the splitting made new ones.
  std::vector<uint32_t> LFils;
  for (uint32_t c : TousLesCours(ABaseXiSco))
    if (const TypeCours* e = t->TrouverArticle(c);
        e && t->EstCoursFils(c) && e->StatutCours == TypeStatutCours::EnseignementNormal &&
        !e->EstUnCoursDeCoEnseignement())
      LFils.push_back(c);
  EtapePreTraitement(ABaseXiSco, 2, LFils.size(), [&] {
    std::vector<uint32_t> LGroupes;
    // Sons go first, in the mode that lifts the status restriction; the list itself has already
    // kept only normal teaching. The establishment filter is not applied in this step.
    GenererGroupesCours(ABaseXiSco, LFils, true, KGenerationTousStatuts, 0, LAnnee, LGroupes);
  });

  // Read once more so that courses created by the splitting are included. Sons handled in step 2
  // come through again and are judged on the groups they now have.
  const std::vector<uint32_t> LCours = TousLesCours(ABaseXiSco);
  EtapePreTraitement(ABaseXiSco, 3, LCours.size(), [&] {
    std::vector<uint32_t> LGroupes;
    GenererGroupesCours(ABaseXiSco, LCours, true,
                        AFiltreEtablissement ? KGenerationEtablissement : 0, ANumeroEtablissement,
                        LAnnee, LGroupes);
  });

  TXiEtablissementBase* LEtablissements = ABaseXiSco->XiEtablissementBase();
  for (uint32_t e : LEtablissements->GetNumerosArticles()) {
    if (!LEtablissements->TrouverArticle(e)) continue;
    if (AFiltreEtablissement && e != ANumeroEtablissement) continue;
    // One transaction per establishment: a failure in one leaves the correspondences of the others
    // in place. The course count is 0 because this step does not work from a list of courses.
    EtapePreTraitement(ABaseXiSco, 4, 0, [&] {
      TTraitementImportStsSiecleBaseXiSco LImport(ABaseXiSco, e, nullptr, nullptr, nullptr);
      LImport.EtablirCorrespondancesPourSTS(AUniquementPourGroupe);
    });
  }
}

// Counterpart of the suspension in FractionnerCoursParSemaines. Without a registered service
// nothing was suspended there, so nothing is resumed.
void TAuxImportExport::TerminerPreparationGroupes(TBaseXiSco* ABaseXiSco) {
  TGardeFairePlace LFairePlace(ABaseXiSco);
  if (IPtr<IServiceCours> s = ServiceRecense<IServiceCours>(ABaseXiSco)) s->ReprendreCompactage();
}

namespace {

// The group generation over one course (numbered steps of the operation).
class TGenerationGroupesCours {
 public:
  TGenerationGroupesCours(TBaseXiSco* ABase, bool APlusieursProfesseurs, uint8_t AMode,
                          uint32_t AEtablissement, const TypeDomaine& ADomaine)
      : B(ABase),
        FPlusieursProfesseurs(APlusieursProfesseurs),
        FMode(AMode),
        FEtablissement(AEtablissement),
        FDomaine(ADomaine) {}

  // The final group given to the course, 0 when none was.
  uint32_t Generer(uint32_t ACours) {
    // The qualification comes first because it is what rules out the courses that must not be
    // touched; the need for a group is judged only on the rest.
    if (!Qualifie(ACours) || !BesoinGroupeFinal(ACours)) return 0;
    const uint32_t LFinal = GroupeFinal(ACours);
    if (!LFinal) return 0;
    // Changes are limited to weeks that are both asked for and possible for the course.
    const TypeDomaine W = FDomaine * B->XiCours()->Article(ACours).DomainePotentiel;
    try {
      RemplacerGroupes(ACours, LFinal, W);
    } catch (const std::exception&) {
      // A refused replacement skips the placing, yet the number is still returned. The result says
      // which group was found, not that the course now has it.
      return LFinal;
    }
    PoserGroupeFinal(ACours, LFinal, W);
    return LFinal;
  }

 private:
  std::vector<uint32_t> Relations(uint32_t ACours, TypeGenreRessource AGenre,
                                  const TypeDomaine& ADomaine) {
    return B->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenreSurDomaine(ACours, AGenre,
                                                                                  ADomaine);
  }

  // Fathers and class councils are refused in every mode, and a course needs at least one class or
  // class part. The several-teachers flag adds a condition: with more than one teacher,
  // co-teaching must be possible.
  bool Qualifie(uint32_t ACours) {
    const TypeCours& c = B->XiCours()->Article(ACours);
    if (B->XiCours()->EstCoursPere(ACours) || c.StatutCours == TypeStatutCours::ConseilDeClasse)
      return false;
    if (c.StatutCours != TypeStatutCours::EnseignementNormal && !(FMode & KGenerationTousStatuts))
      return false;
    if (B->RequetesCoursDeRessource()->EstGroupeSeulCompose(ACours, FDomaine)) return false;
    if (Relations(ACours, TypeGenreRessource::Classe, FDomaine).empty() &&
        Relations(ACours, TypeGenreRessource::PartieDivision, FDomaine).empty())
      return false;
    if ((FMode & KGenerationEtablissement) &&
        !B->RequetesCours()->CoursAvecClasseDeEtablissement(ACours, FEtablissement))
      return false;
    if (FPlusieursProfesseurs &&
        Relations(ACours, TypeGenreRessource::Professeur, FDomaine).size() > 1 &&
        !B->RequetesCours()->EstCoEnseignementPossible(ACours, FDomaine))
      return false;
    return true;
  }

  // A group made of class parts, or more groups and classes than groups
  // without components plus one.
  bool BesoinGroupeFinal(uint32_t ACours) {
    size_t LGroupes = 0, LSansComposante = 0, LClasses = 0;
    for (uint32_t r : Relations(ACours, TypeGenreRessource::Groupe, FDomaine)) {
      ++LGroupes;
      const TypeEnsembleGenreRessourceEtNumero k =
          B->XiRelationGroupeComposante()->EnsembleComposantesDuGroupe(
              B->XiRelationCoursRessource()->Article(r).NumeroRessource);
      if (k.Count() == 0) ++LSansComposante;
      for (const TypeGenreRessourceEtNumero& x : k) {
        if (x.Genre == TypeGenreRessource::PartieDivision) return true;
        if (x.Genre == TypeGenreRessource::Classe) ++LClasses;
      }
    }
    // A lone group without components gives 1 against 2, so no; a lone group made of one class
    // gives 2 against 1, so yes. Without any group it is 0 against 1, so no. A class is counted
    // once for each group that contains it.
    return LGroupes + LClasses > LSansComposante + 1;
  }

  // The prefix and subject a son course asks for: the group name of its
  // father's first primary precision on a teacher of the son, and the
  // father's subject unless a brother has it.
  void PrefixeEtMatiere(uint32_t ACours, UString& APrefixe, uint32_t& AMatiere) {
    TXiCours* t = B->XiCours();
    const uint32_t LPere = t->Article(ACours).NumeroCoursPere;
    // For a course that is not a son, or whose father is gone, both outputs keep the caller's
    // values: an empty prefix and subject 0.
    if (!t->EstCoursFils(ACours) || !t->TrouverArticle(LPere)) return;
    TXiRelationCoursRessource* rc = B->XiRelationCoursRessource();
    TXiSaisiePrecision* sp = B->XiSaisiePrecision();
    for (uint32_t n : sp->GetNumerosArticles()) {
      const TypeSaisiePrecision* p = sp->TrouverArticle(n);
      if (!p || p->FormePrecision != fpRessourcePrimaire || p->DomainePrecise.EstDisjoint(FDomaine))
        continue;
      const TypeRelationCoursRessource* r = rc->TrouverArticle(p->NumeroRelationCoursRessource);
      if (!r || r->NumeroCours != LPere || r->GenreRessource != TypeGenreRessource::Professeur)
        continue;
      if (rc->ListerRelationsDuCoursEtRessourceSurDomaine(ACours, TypeGenreRessource::Professeur,
                                                          r->NumeroRessource, FDomaine)
              .empty())
        continue;
      APrefixe = p->NomGroupePrecise;
      break;
    }
    AMatiere = t->Article(LPere).NumeroMatiere;
    // If another son of the same father already has the father's subject, the subject goes back to
    // 0 and the group is searched for without it.
    for (uint32_t f : t->GetNumerosArticles())
      if (const TypeCours* e = t->TrouverArticle(f);
          e && f != ACours && e->NumeroCoursPere == LPere && t->EstCoursFils(f) &&
          e->NumeroMatiere == AMatiere) {
        AMatiere = 0;
        break;
      }
  }

  uint32_t GroupeFinal(uint32_t ACours) {
    IPtr<IServiceCoursComplexe> s = ServiceRecense<IServiceCoursComplexe>(B);
    // A missing service and a failed search both give 0, on which Generer leaves the course as it
    // is.
    if (!s) return 0;
    UString LPrefixe;
    uint32_t LMatiere = 0;
    PrefixeEtMatiere(ACours, LPrefixe, LMatiere);
    try {
      return s->ChercherGroupeFinalCours(TypeDateEffet::MakeAnnuel(), ACours, LPrefixe, LMatiere);
    } catch (const std::exception&) {
      return 0;
    }
  }

  // Joins the refusal codes as numbers: codes 3 and 7 would read "3,7".
  static UString TexteRefus(const TypeRefus& ARefus) {
    UString r;
    for (int i = TypeRefus::Min; i <= TypeRefus::Max; ++i)
      if (ARefus.Contient(TypeCodeRefus(i))) {
        if (!r.empty()) r += u",";
        r += DepuisUtf8(std::to_string(i));
      }
    return r;
  }

  void RemplacerGroupes(uint32_t ACours, uint32_t AFinal, const TypeDomaine& W) {
    IPtr<IServiceCours> s = ServiceRequis<IServiceCours>(B);
    // Group numbers are gathered before the first change, so the loop does not depend on relations
    // that a replacement may alter.
    std::vector<uint32_t> LGroupes;
    for (uint32_t r : Relations(ACours, TypeGenreRessource::Groupe, W))
      LGroupes.push_back(B->XiRelationCoursRessource()->Article(r).NumeroRessource);
    for (uint32_t g : LGroupes) {
      if (g == AFinal) continue;
      const TypeRefus LRefus =
          s->ModifierRessourceCours(ACours, TypeGenreRessource::Groupe, g, AFinal, W, {});
      // The first refusal stops the loop, and groups replaced before it stay replaced. The
      // exception is caught in Generer, so it does not roll back the step that surrounds it.
      if (!LRefus.EstVide())
        throw EExecptionGenerationGroupe(Format(RS_EchecRemplacementGroupe, {TexteRefus(LRefus)}));
    }
  }

  // The status decides the route: normal teaching goes through the course service, historical
  // teaching through group management, and what remains through the substitute service.
  void PoserGroupeFinal(uint32_t ACours, uint32_t AFinal, const TypeDomaine& W) {
    const TypeStatutCours LStatut = B->XiCours()->Article(ACours).StatutCours;
    try {
      if (LStatut == TypeStatutCours::EnseignementNormal) {
        // Already there when one of its groups was replaced by it.
        if (!B->XiRelationCoursRessource()
                 ->ListerRelationsDuCoursEtRessourceSurDomaine(ACours, TypeGenreRessource::Groupe,
                                                               AFinal, W)
                 .empty())
          return;
        // The 0 sits where RemplacerGroupes passes the group to remove: here the group is added
        // and none is replaced.
        ServiceRequis<IServiceCours>(B)->ModifierRessourceCours(ACours, TypeGenreRessource::Groupe,
                                                                0, AFinal, W, {});
      } else if (LStatut == TypeStatutCours::EnseignementHistorique) {
        ServiceRequis<IServiceGestionGroupe>(B)->AjouterGroupeACoursHistoriqueDeMemesComposantes(
            ACours, W, AFinal);
      } else {
        PoserGroupeSubstitut(ACours, AFinal, W);
      }
    } catch (const std::exception&) {
      // Any other failure leaves the course as it is.
    }
  }

  void PoserGroupeSubstitut(uint32_t ACours, uint32_t AFinal, const TypeDomaine& W) {
    // The name is read beforehand for the trace and is empty if the group cannot be found.
    const UString LNom =
        B->XiGroupe()->TrouverArticle(AFinal) ? B->XiGroupe()->Article(AFinal).NomKIV : UString();
    try {
      ServiceRequis<IServiceSubstitut>(B)->ModifierRessourceSubstitut(
          ACours, TypeGenreRessource::Groupe, 0, AFinal, 0, W, W,
          B->XiCours()->PlaceReelleDuCours(ACours), 0, cForcerNon, {});
    } catch (const EErreurPoseSubstitutFairePlace& e) {
      // These two failures are traced here; other standard exceptions go up to PoserGroupeFinal,
      // which absorbs them without a trace.
      TraceRefus(e.Message(), AFinal, LNom, ACours);
    } catch (const EOperationNonApplicable& e) {
      TraceRefus(e.Message(), AFinal, LNom, ACours);
    }
  }

  static void TraceRefus(const UString& AMessage, uint32_t AGroupe, const UString& ANom,
                         uint32_t ACours) {
    const int32_t g = int32_t(AGroupe), c = int32_t(ACours);
    TTraceSimple::Tracer(
        KTracePreparationGroupes,
        AMessage.empty()
            ? Format(u"!!! Ajout groupe %u (%s) dans cours %u refusé !!!", {g, ANom, c})
            : AMessage + Format(u"!!! Groupe %u (%s) dans cours %u refusé !!!", {g, ANom, c}),
        1);
  }

  TBaseXiSco* B;
  bool FPlusieursProfesseurs;
  uint8_t FMode;
  uint32_t FEtablissement;
  // Held by value, so the object does not depend on the caller's domain staying alive.
  TypeDomaine FDomaine;
};

}  // namespace

// Numbers are appended to AGroupes without clearing it, and a group found for two courses appears
// twice. Courses that no longer exist are skipped. Both guards are held for the whole loop, and
// failures that Generer absorbs do not stop the courses that follow.
void TAuxImportExport::GenererGroupesCours(TBaseXiSco* ABaseXiSco,
                                           const std::vector<uint32_t>& ACours,
                                           bool APlusieursProfesseurs, uint8_t AMode,
                                           uint32_t AEtablissement, const TypeDomaine& ADomaine,
                                           std::vector<uint32_t>& AGroupes) {
  TGardeFairePlace LFairePlace(ABaseXiSco);
  TGardeSemainesVerrouillees LSemaines(ABaseXiSco);
  TGenerationGroupesCours LGeneration(ABaseXiSco, APlusieursProfesseurs, AMode, AEtablissement,
                                      ADomaine);
  for (uint32_t c : ACours) {
    if (!ABaseXiSco->XiCours()->TrouverArticle(c)) continue;
    if (const uint32_t g = LGeneration.Generer(c)) AGroupes.push_back(g);
  }
}

}  // namespace tessaron
