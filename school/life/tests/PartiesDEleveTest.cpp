// The class-part operations of the pupil-membership service over the test
// year: additions with their refusals, removals, the analysis that changes
// nothing, the shift of a base to another year.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace {

using namespace essai_ressources_eleve;
using GR = TypeGenreRessource;
using TPartie = uint32_t TAnneeEssai::*;
using TLigneCas = std::tuple<TPartie, double, double>;

// The case tables name parts by pointer to member because the numbers exist only once a
// TAnneeEssai is built; here they are read from A. Rows are then sorted by start date and, for
// equal dates, by number, so a case may list them in any order. The end date is not a sort key.
std::vector<TLigne> Attendu(TAnneeEssai& A, const std::vector<TLigneCas>& ALignes) {
  std::vector<TLigne> r;
  for (const auto& [k, d, f] : ALignes) r.emplace_back(A.*k, d, f);
  std::sort(r.begin(), r.end(), [](const TLigne& a, const TLigne& b) {
    return std::tie(std::get<1>(a), std::get<0>(a)) < std::tie(std::get<1>(b), std::get<0>(b));
  });
  return r;
}

// The cancellations asked for, as (course, cause, weeks).
using TAnnulationDemandee = std::tuple<uint32_t, TypeCauseAnnulationCours, TypeDomaine>;

// Stands in for the cancellation service and notes what it is asked. The list belongs to the test,
// which must keep it alive as long as calls can arrive.
class TAnnulationsEssai : public TObjetInterfacable, public TNonApplicable_IServiceAnnulationCours {
 public:
  TS_CLASSE(TAnnulationsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceAnnulationCours)
  explicit TAnnulationsEssai(std::vector<TAnnulationDemandee>* AAppels)
      : TObjetInterfacable(true), FAppels(AAppels) {}
  // The request is only noted and no cancellation row is written. The unnamed third argument is
  // dropped, so the tests say nothing about its value.
  void AjouterPourLeCours(uint32_t ACours, const TypeCauseAnnulationCours& ACause, uint32_t,
                          const TypeDomaine& ADomaine) override {
    FAppels->emplace_back(ACours, ACause, ADomaine);
  }

 private:
  std::vector<TAnnulationDemandee>* FAppels;
};

// The pupils whose language pillar's records were asked for.
class TPiliersEssai : public TObjetInterfacable,
                      public TNonApplicable_IServiceRelationElevePilierDeCompetence {
 public:
  TS_CLASSE(TPiliersEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationElevePilierDeCompetence)
  explicit TPiliersEssai(std::vector<uint32_t>* AEleves)
      : TObjetInterfacable(true), FEleves(AEleves) {}
  void AjouterLVE(uint32_t AEleve) override { FEleves->push_back(AEleve); }

 private:
  std::vector<uint32_t>* FEleves;
};

template <class I>
void Substituer(TAnneeEssai& A, IPtr<IInterface> AService) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(AService);
  A.E.Proxies.SetProxy(I::IID, p);
}

// Each week is added as an interval of its own, so weeks need not follow one another: {5, 30}
// leaves 6 to 29 out.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int w : ASemaines) d.AjouterIntervalle(w, w);
  return d;
}

// A course of the part all year.
uint32_t CoursDeLaPartie(TAnneeEssai& A, uint32_t APartie) {
  // The same weeks, 1 to 44, go to the course and to its link with the part, so the weeks named in
  // the cases all fall within both.
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(1, 44);
  TypeCours c = A.E.Base.CoursValide();
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.DomaineCours = LAnnee;
  const uint32_t LCours = A.E.Refs.Creer(A.B->XiCours(), c);
  TypeRelationCoursRessource r;
  A.B->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = LCours;
  r.GenreRessource = GR::PartieDivision;
  r.NumeroRessource = APartie;
  r.DomaineRelation = LAnnee;
  // Subject and alternation are copied from the course so that the link agrees with it.
  r.NumeroMatiere = c.NumeroMatiere;
  r.NumeroAlternance = c.NumeroAlternance;
  A.E.Refs.Creer(A.B->XiRelationCoursRessource(), r);
  return LCours;
}

// The row goes straight into the table, not through the cancellation service, which the test has
// replaced by a recorder. The setup therefore never shows among the recorded requests.
void Annulation(TAnneeEssai& A, uint32_t ACours, TypeCauseAnnulationCours ACause,
                const TypeDomaine& ASemaines) {
  TypeAnnulationCours a;
  A.B->XiAnnulationCours()->ValeursParDefaut(a);
  a.NumeroCours = ACours;
  a.GenreCauseAnnulation = ACause;
  a.DomaineAnnulation = ASemaines;
  A.E.Refs.Creer(A.B->XiAnnulationCours(), a);
}

// A pupil joining a part: its courses get the make-room cancellation of the
// weeks they lose to other causes (public holidays aside, those already
// made room for skipped), over the weeks of the addition only.
TEST(PartiesDEleve, LesCoursDeLaPartieFontPlace) {
  // In the first case weeks 5, 6 and 30 are cancelled by hand. Week 6 already has its make-room
  // cancellation and week 10 is a holiday, so 5 and 30 are left. In the second the addition starts
  // on 1 March, after week 5, so only 30 is asked for.
  const struct {
    const char* Cas;
    std::vector<std::pair<TypeCauseAnnulationCours, TypeDomaine>> Annulations;
    double Debut;
    std::optional<TypeDomaine> Demande;  // none: nothing asked
  } KCas[] = {
      {"semaines annulées à la main, l'une déjà faite place, un jour férié",
       {{cacManuelle, Semaines({5, 6, 30})},
        {cacPourFairePlace, Semaines({6})},
        {cacJourFerie, Semaines({10})}},
       KPremier,
       Semaines({5, 30})},
      {"ajout à partir de mars : les semaines d'avant restent",
       {{cacManuelle, Semaines({5, 30})}},
       K1erMars,
       Semaines({30})},
      {"rien d'annulé : rien demandé", {}, KPremier, std::nullopt},
      {"jour férié seul : rien demandé", {{cacJourFerie, Semaines({10})}}, KPremier, std::nullopt},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    std::vector<TAnnulationDemandee> LAppels;
    Substituer<IServiceAnnulationCours>(A, Nouveau<TAnnulationsEssai>(&LAppels));
    const uint32_t LCours = CoursDeLaPartie(A, A.Latin);
    // The cancellations must be in place before the pupil joins, since the addition is what looks
    // at them.
    for (const auto& [g, w] : c.Annulations) Annulation(A, LCours, g, w);
    const uint32_t e = A.Eleve();
    // The pupil is put in 3A first: a pupil without a class would be refused the part, as the
    // Ajouts cases show.
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    // Read just before the addition, so that updates made during the setup are not credited to it.
    const int LMisesAJour = A.Etat.MisesAJourFairePlace;
    A.Service()->AffecterLEleveALaPartieEntreLesDates(e, A.Latin, c.Debut, KFin, false, false,
                                                      false, false, false);
    if (!c.Demande) {
      EXPECT_TRUE(LAppels.empty());
      continue;
    }
    // Exactly one request is expected, carrying all the weeks together, not one request per week.
    EXPECT_EQ(LAppels, (std::vector<TAnnulationDemandee>{{LCours, cacPourFairePlace, *c.Demande}}));
    // Any rise will do: the test requires that the make-room update ran, not how many times.
    EXPECT_GT(A.Etat.MisesAJourFairePlace, LMisesAJour);
    // The depth must be back at 0 once the call returns; another value would mean that something
    // entered during the operation was not left.
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

// A part of a group whose class is assessed on the language pillar brings
// the pupil's language records; another group's part does not.
TEST(PartiesDEleve, UnGroupeDuPilierDesLanguesDonneSesCompetences) {
  // The pillar exists in both runs and only its link to class 3A changes, so the difference in the
  // result can come from nothing else.
  for (const bool LPilierDeLaClasse : {true, false}) {
    SCOPED_TRACE(LPilierDeLaClasse ? "3A évaluée sur LVE-A2" : "3A sans le pilier");
    TAnneeEssai A;
    std::vector<uint32_t> LEleves;
    Substituer<IServiceRelationElevePilierDeCompetence>(A, Nouveau<TPiliersEssai>(&LEleves));
    TypePilierDeCompetence p;
    A.B->XiPilierDeCompetence()->ValeursParDefaut(p);
    p.Code = u"LVE-A2";
    p.Libelle = p.LibelleCourt = u"Langues";
    p.OrigineCreation = OCPIL_LVE_A2;
    const uint32_t LPilier = A.E.Refs.Creer(A.B->XiPilierDeCompetence(), p);
    if (LPilierDeLaClasse) {
      TypePalier l;
      A.B->XiPalier()->ValeursParDefaut(l);
      l.Code = u"P3";
      l.Libelle = u"Palier 3";
      TypeRelationClassePilierDeCompetence r;
      r.NumeroClasse = A.C3A;
      r.NumeroPilierDeCompetence = LPilier;
      // The level is created while the link is being filled, since the link needs its number as
      // well as those of the class and the pillar.
      r.NumeroPalier = A.E.Refs.Creer(A.B->XiPalier(), l);
      A.E.Refs.Creer(A.B->XiRelationClassePilierDeCompetence(), r);
    }
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    A.Service()->AffecterLEleveALaPartieEntreLesDates(e, A.Latin, KPremier, KFin, false, false,
                                                      false, false, false);
    // With the link, the pupil is asked for exactly once; a second request would make the list
    // longer and fail the comparison.
    EXPECT_EQ(LEleves, LPilierDeLaClasse ? std::vector<uint32_t>{e} : std::vector<uint32_t>{});
    // A part of no group asks nothing.
    LEleves.clear();
    // The list was emptied just before, so what is checked is this addition alone, even in the run
    // where the Latin part brought a request.
    A.Service()->AffecterLEleveALaPartieEntreLesDates(e, A.Malvero, KPremier, KFin, false, false,
                                                      false, false, false);
    EXPECT_TRUE(LEleves.empty());
  }
}

// Each case builds its own school, enters the rows the pupil starts with, tries one addition and
// compares what is left. A refusal must leave the part rows as they were.
TEST(PartiesDEleve, Ajouts) {
  const struct {
    const char* Cas;
    std::optional<TPartie> Classe;   // the pupil's class from 0 to the open end
    std::vector<TLigneCas> Parties;  // before
    TPartie Partie;
    double Debut, Fin;
    // Decides between the last two cases: for the same pupil without a class, false gives a
    // refusal and true puts him in the part's class first.
    bool AffecterSansClasse;
    UString Refus;                   // empty: done
    // An addition from KPremier gives a row starting at 0, the open beginning. A row ending on 28
    // February and an addition from 1 March touch, so they come out as one row. For a GAEV option
    // the sister part, Espagnol, is cut on 28 February and Allemand starts the next day.
    std::vector<TLigneCas> Apres;    // part rows after
    // Filled only for the pupil put in a class on the way: his 3B row starts on 1 March with the
    // part, not at 0. Left empty, the class rows are not checked.
    std::vector<TLigneCas> Classes;  // class rows after (checked when given)
  } KCas[] = {
      {"un élève de 3A rejoint le latin",
       &TAnneeEssai::C3A,
       {},
       &TAnneeEssai::Latin,
       KPremier,
       KFin,
       false,
       u"",
       {{&TAnneeEssai::Latin, 0, KFin}},
       {}},
      {"20-28 février puis mars : une ligne",
       &TAnneeEssai::C3A,
       {{&TAnneeEssai::Latin, 46073, K28Fevrier}},
       &TAnneeEssai::Latin,
       K1erMars,
       K1erMars + 30,
       false,
       u"",
       {{&TAnneeEssai::Latin, 46073, K1erMars + 30}},
       {}},
      {"option GAEV : la sœur quittée d'abord",
       &TAnneeEssai::C3A,
       {{&TAnneeEssai::Espagnol, 0, KFin}},
       &TAnneeEssai::Allemand,
       K1erMars,
       KFin,
       false,
       u"",
       {{&TAnneeEssai::Espagnol, 0, K28Fevrier}, {&TAnneeEssai::Allemand, K1erMars, KFin}},
       {}},
      {"parties non GAEV génantes",
       &TAnneeEssai::C3A,
       {{&TAnneeEssai::Latin, 0, KFin}},
       &TAnneeEssai::Grec,
       K1erMars,
       KFin,
       false,
       u"Ajout élève dans Partie : Parties non GAEV génantes",
       {{&TAnneeEssai::Latin, 0, KFin}},
       {}},
      {"mauvaise classe",
       &TAnneeEssai::C3A,
       {},
       &TAnneeEssai::Chant3B,
       K1erMars,
       KFin,
       false,
       u"Ajout élève dans Partie : Elève pas de la bonne classe",
       {},
       {}},
      {"sans classe, refusé",
       std::nullopt,
       {},
       &TAnneeEssai::Chant3B,
       K1erMars,
       KFin,
       false,
       u"Ajout élève dans Partie : Pas de classe et on n'autorise pas à affeceter",
       {},
       {}},
      {"sans classe, mis d'abord dans la classe",
       std::nullopt,
       {},
       &TAnneeEssai::Chant3B,
       K1erMars,
       KFin,
       true,
       u"",
       {{&TAnneeEssai::Chant3B, K1erMars, KFin}},
       {{&TAnneeEssai::C3B, K1erMars, KFin}}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    // The inner star opens the optional and the outer one applies the member pointer to A, giving
    // the class number. Without a class no row is entered.
    if (c.Classe) A.Ligne(e, GR::Classe, A.**c.Classe, 0, KFin);
    for (const auto& [p, d, f] : c.Parties) A.Ligne(e, GR::PartieDivision, A.*p, d, f);
    // Counted before the call because an addition must neither create nor delete a class part,
    // whether it succeeds or is refused.
    const int LParties = A.B->XiPartieDeClasse()->NbArticles();
    try {
      A.Service()->AffecterLEleveALaPartieEntreLesDates(e, A.*c.Partie, c.Debut, c.Fin, false,
                                                        c.AffecterSansClasse, false, false, false);
      // Reached only when nothing was thrown, so a case that expects a refusal fails here; one
      // refused by surprise fails in the handler, where its message is compared with an empty
      // text.
      EXPECT_TRUE(c.Refus.empty());
    } catch (const EExceptionSerialisable& x) {
      EXPECT_EQ(x.Message(), c.Refus);
    }
    // After a refusal the rows are compared with those entered at the start, so Apres is not read
    // for a refused case.
    EXPECT_EQ(A.Lignes(e, GR::PartieDivision), Attendu(A, c.Refus.empty() ? c.Apres : c.Parties));
    if (!c.Classes.empty()) {
      EXPECT_EQ(A.Lignes(e), Attendu(A, c.Classes));
    }
    EXPECT_EQ(A.B->XiPartieDeClasse()->NbArticles(), LParties);
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

// The parts service decides: Latin and Grec, kept apart by their common
// group, may be followed together once they are linked.
TEST(PartiesDEleve, DesPartiesLieesSeSuiventEnsemble) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
  // The link is written in both directions, Latin to Grec and Grec to Latin, so it can be found
  // from either part.
  for (const auto& [p, q] : {std::pair{A.Latin, A.Grec}, std::pair{A.Grec, A.Latin}}) {
    TypeRelationPartiesDeClasse r;
    A.B->XiRelationPartiesDeClasse()->ValeursParDefaut(r);
    r.NumeroPartie1 = p;
    r.NumeroPartie2 = q;
    A.E.Refs.Creer(A.B->XiRelationPartiesDeClasse(), r);
  }
  A.Service()->AffecterLEleveALaPartieEntreLesDates(e, A.Grec, K1erMars, KFin, false, false, false,
                                                    false, false);
  // Without the link the same request is refused in the Ajouts cases. Here the Latin row is not
  // even cut: both parts run side by side from 1 March.
  EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
            Attendu(A, {{&TAnneeEssai::Latin, 0, KFin}, {&TAnneeEssai::Grec, K1erMars, KFin}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(PartiesDEleve, Retraits) {
  // The date of the evaluation falls inside the 10 to 20 March removal, so that the date of the
  // last mark changes the result.
  static constexpr double K15Mars = K10Mars + 5;
  const struct {
    const char* Cas;
    bool EvaluationLe15Mars;
    // Each case brings its own call, since removal by dates and removal by weeks are separate
    // operations.
    std::function<void(TAnneeEssai&, uint32_t)> Retirer;
    std::vector<TLigneCas> Apres;
  } KCas[] = {
      {"10-20 mars d'une ligne sans fin",
       false,
       [](TAnneeEssai& A, uint32_t e) {
         // Both dates are included in the removal: 10 to 20 March leaves a row ending on the 9th
         // and another starting on the 21st, which is K10Mars + 11.
         A.Service()->EnleverLEleveDeLaPartieEntreLesDates(e, A.Latin, K10Mars, K10Mars + 10, false,
                                                           false);
       },
       {{&TAnneeEssai::Latin, 0, K10Mars - 1}, {&TAnneeEssai::Latin, K10Mars + 11, KFin}}},
      {"après la dernière note, sur des dates",
       true,
       [](TAnneeEssai& A, uint32_t e) {
         // With the mark on 15 March only 16 to 20 March are taken out, so the first row ends on
         // the 15th and not on the 9th.
         A.Service()->EnleverLEleveDeLaPartieEntreLesDates(e, A.Latin, K10Mars, K10Mars + 10, true,
                                                           false);
       },
       {{&TAnneeEssai::Latin, 0, K15Mars}, {&TAnneeEssai::Latin, K10Mars + 11, KFin}}},
      {"après la dernière note, sur des semaines",
       true,
       [](TAnneeEssai& A, uint32_t e) {
         // The weeks of 1 to 31 March: those before 16 March stay.
         TDateTime d1, d2;
         // Whole weeks may reach beyond 1 and 31 March, so the real bounds are read back from the
         // domain and the row after the removal is expected from d2 + 1.
         TypeDomaine d = A.B->ParametresAnnee()->DomaineDepuisDates(K1erMars, K1erMars + 30);
         A.B->ParametresAnnee()->GetBornesDatesDomaine(d, d1, d2);
         A.Service()->EnleverLEleveDeLaPartieSurLeDomaine(e, A.Latin, d, true, false);
         // Checked inside the case because d2 is known only here; the case leaves Apres empty for
         // that reason.
         EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
                   (std::vector<TLigne>{{A.Latin, 0, K15Mars}, {A.Latin, d2.Valeur + 1, KFin}}));
       },
       {}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
    if (c.EvaluationLe15Mars) A.Evaluation(e, GR::PartieDivision, A.Latin, K15Mars);
    c.Retirer(A, e);
    // An empty Apres means that the case has made its own check, not that no row should be left.
    if (!c.Apres.empty()) {
      EXPECT_EQ(A.Lignes(e, GR::PartieDivision), Attendu(A, c.Apres));
    }
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

TEST(PartiesDEleve, LeDernierElevePartiDUnePartieGenereeLaSupprime) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(e, GR::PartieDivision, A.Malvero, 0, KFin);
  // The dates cover the whole row and nobody else was entered in the part, so it is left without a
  // pupil.
  A.Service()->EnleverLEleveDeLaPartieEntreLesDates(e, A.Malvero, 0, KFin, false, false);
  EXPECT_FALSE(A.B->XiPartieDeClasse()->ArticleExiste(A.Malvero));
}

TEST(PartiesDEleve, LAnalyseNeChangeRien) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
  IPtr<IServiceIntegriteRessourcesDEleve> s = A.E.Service<IServiceIntegriteRessourcesDEleve>();
  // These have no value yet, so what the test reads below is what the analysis wrote.
  bool LIncoherentes, LSansClasse, LMauvaiseClasse, LModifiees, LPartielle;
  std::vector<uint32_t> LBloquantes, LSubstituts;
  std::vector<TypeIntervalDateTime> LIntBloquants, LIntSubstituts;
  TDateTime LNoteB, LNoteS;
  const int LLignes = A.B->XiRelationRessourceEleve()->NbArticles();
  s->AnalyserAjoutEleveDansPartie(e, A.Grec, K1erMars, KFin, false, LIncoherentes, LSansClasse,
                                  LMauvaiseClasse, LBloquantes, LSubstituts, LIntBloquants,
                                  LIntSubstituts, LNoteB, LNoteS, LModifiees, LPartielle);
  EXPECT_FALSE(LIncoherentes || LSansClasse || LMauvaiseClasse || LPartielle);
  EXPECT_FALSE(LModifiees);  // the open end cut to the year's last day is no change
  EXPECT_EQ(LBloquantes, std::vector<uint32_t>{A.Latin});
  // The Latin row and the request are both open-ended, but the blocking interval stops at the
  // year's last day: KDernier, not KFin.
  EXPECT_EQ(LIntBloquants, (std::vector<TypeIntervalDateTime>{{K1erMars, KDernier}}));
  // No evaluation was entered, so there is no last mark to report and the date stays at 0.
  EXPECT_EQ(LNoteB.Valeur, 0);
  // The same number of membership rows as before: the conflict with Latin is reported but neither
  // resolved nor refused by an exception.
  EXPECT_EQ(A.B->XiRelationRessourceEleve()->NbArticles(), LLignes);
  // A part of another class: the wrong class, nothing else looked at.
  s->AnalyserAjoutEleveDansPartie(e, A.Chant3B, K1erMars, KFin, false, LIncoherentes, LSansClasse,
                                  LMauvaiseClasse, LBloquantes, LSubstituts, LIntBloquants,
                                  LIntSubstituts, LNoteB, LNoteS, LModifiees, LPartielle);
  EXPECT_TRUE(LMauvaiseClasse);
  // The list still held Latin from the first analysis, so finding it empty shows that each call
  // starts its results afresh.
  EXPECT_TRUE(LBloquantes.empty());
}

TEST(PartiesDEleve, ViderSurDesSemainesParSuites) {
  TAnneeEssai A;
  std::vector<uint32_t> LEleves;
  // Two pupils, because the call names only the part: the rows of everyone in it must be cut.
  for (int i = 0; i < 2; ++i) {
    LEleves.push_back(A.Eleve());
    A.Ligne(LEleves.back(), GR::Classe, A.C3A, 0, KFin);
    A.Ligne(LEleves.back(), GR::PartieDivision, A.Latin, 0, KFin);
  }
  TypeDomaine d;
  for (int w : {3, 4, 10}) d.AjouterSemaine(w);
  TParametresAnnee* an = A.B->ParametresAnnee();
  const TIntervalDatetimeDynArray LSuites = an->ListeIntervallesDeDomaine(d);
  // Weeks 3 and 4 follow each other and 10 stands apart, hence two runs. The test stops here
  // otherwise, since both are indexed below.
  ASSERT_EQ(LSuites.size(), 2u);
  A.Service()->ViderLaPartieSurLeDomaine(A.Latin, d, false, OOT_ContinuerSiErreur);
  for (uint32_t e : LEleves) {
    // Two runs taken out of one open row leave three pieces. Each ends the day before a run or
    // starts the day after one, because the bounds of a run belong to it.
    EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
              (std::vector<TLigne>{
                  {A.Latin, 0, LSuites[0].DateDebut.Valeur - 1},
                  {A.Latin, LSuites[0].DateFin.Valeur + 1, LSuites[1].DateDebut.Valeur - 1},
                  {A.Latin, LSuites[1].DateFin.Valeur + 1, KFin}}));
  }
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(PartiesDEleve, EnleverDesPartiesParEleve) {
  TAnneeEssai A;
  const uint32_t e1 = A.Eleve(), e2 = A.Eleve();
  for (uint32_t e : {e1, e2}) {
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
  }
  // The second pupil names a part that is none: he fails whole, his Latin row kept.
  const TypePartiesDEleveDynArray LDemande = {{e1, {A.Latin}}, {e2, {A.Latin, 9999}}};
  // With OOT_ContinuerSiErreur the failure of the second pupil does not undo the removal of the
  // first.
  IPtr<IResultat> r = A.Service()->EnleverLesElevesDesPartiesEntreLesDates(
      LDemande, 0, KFin, false, false, OOT_ContinuerSiErreur);
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(r, LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{e2});
  EXPECT_TRUE(A.Lignes(e1, GR::PartieDivision).empty());
  // Latin comes before 9999 in his request, so this also shows that a valid part does not go when
  // a later one fails.
  EXPECT_EQ(A.Lignes(e2, GR::PartieDivision), (std::vector<TLigne>{{A.Latin, 0, KFin}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(PartiesDEleve, ChangementDePartie) {
  const struct {
    const char* Cas;
    // A null member pointer must not be applied to A, so the call below tests it first and passes
    // 0 for no part of arrival.
    TPartie Apres;  // nil: none
    std::vector<TLigneCas> Lignes;
  } KCas[] = {
      {"du latin au grec le 1er mars",
       &TAnneeEssai::Grec,
       {{&TAnneeEssai::Latin, 0, K28Fevrier}, {&TAnneeEssai::Grec, K1erMars, KFin}}},
      {"sans partie d'arrivée : il quitte seulement",
       nullptr,
       {{&TAnneeEssai::Latin, 0, K28Fevrier}}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
    // Latin would block an addition of Grec on the same dates, as in the Ajouts cases. The change
    // is accepted because the pupil leaves Latin on 28 February, the day before Grec starts.
    A.Service()->ChangerLEleveDePartieEntreLesDates(e, A.Latin, c.Apres ? A.*c.Apres : 0, K1erMars,
                                                    KFin, false, false);
    EXPECT_EQ(A.Lignes(e, GR::PartieDivision), Attendu(A, c.Lignes));
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

TEST(PartiesDEleve, LesElevesDUnCoursGAEV) {
  TAnneeEssai A;
  // A course given to the Allemand option of 3A all year.
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(1, 44);
  TypeCours c = A.E.Base.CoursValide();
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.DomaineCours = LAnnee;
  const uint32_t LCours = A.E.Refs.Creer(A.B->XiCours(), c);
  TypeRelationCoursRessource r;
  A.B->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = LCours;
  r.GenreRessource = GR::PartieDivision;
  r.NumeroRessource = A.Allemand;
  r.DomaineRelation = LAnnee;
  r.NumeroMatiere = c.NumeroMatiere;
  r.NumeroAlternance = c.NumeroAlternance;
  A.E.Refs.Creer(A.B->XiRelationCoursRessource(), r);
  // Both pupils are in 3A, but only the one who is to leave follows Allemand at the start.
  const uint32_t LSortant = A.Eleve(), LEntrant = A.Eleve();
  for (uint32_t e : {LSortant, LEntrant}) A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(LSortant, GR::PartieDivision, A.Allemand, 0, KFin);
  TypeDomaine LFin;
  LFin.AjouterIntervalle(20, 44);
  TDateTime d1, d2;
  // Weeks are turned into dates here because pupil rows are kept in days: d1 is the first day of
  // week 20.
  A.B->ParametresAnnee()->GetBornesDatesDomaine(LFin, d1, d2);
  // The first list holds those who leave and the second those who join. The call names the course,
  // but the effect is checked on the rows of the part given to it.
  A.Service()->ModifierLesElevesDuCoursGAEVSurLeDomaine(
      LCours, LFin, std::vector<uint32_t>{LSortant}, std::vector<uint32_t>{LEntrant}, false);
  // No row comes back after week 44, so leaving until the end of the year closes the membership
  // for good.
  EXPECT_EQ(A.Lignes(LSortant, GR::PartieDivision),
            (std::vector<TLigne>{{A.Allemand, 0, d1.Valeur - 1}}));
  // The domain ends with week 44, yet the row gets the open end KFin and not the date d2.
  EXPECT_EQ(A.Lignes(LEntrant, GR::PartieDivision),
            (std::vector<TLigne>{{A.Allemand, d1.Valeur, KFin}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(PartiesDEleve, DecalageDeLaBasePourUneAutreAnnee) {
  TAnneeEssai A;
  // 364 days are 52 full weeks, so each shifted date keeps its day of the week.
  const double KNouvelle = KDernier + 364;
  const struct {
    double Debut, Fin;
    // Both dates move by 364 and the end is held to the new last day: KDernier - 10 becomes
    // KDernier + 354. In the last case the start becomes KNouvelle + 359 while the end is held at
    // KNouvelle, so the row is deleted.
    std::optional<std::pair<double, double>> Apres;  // none: deleted
  } KCas[] = {
      {KPremier, KDernier, std::pair{KPremier + 364, KNouvelle}},  // ended on the old last day
      {KPremier, KDernier - 10, std::pair{KPremier + 364, KDernier + 354}},
      {0, K1erMars, std::pair{0.0, K1erMars + 364}},      // no beginning stays so
      {K1erMars, KFin, std::pair{K1erMars + 364, KFin}},  // the open end stays open
      {KNouvelle - 5, KNouvelle, std::nullopt},           // starts after its clipped end
  };
  // One pupil per case, all in the same school, since a single call shifts the whole base.
  // LEleves[i] belongs to KCas[i].
  std::vector<uint32_t> LEleves;
  for (const auto& c : KCas) {
    LEleves.push_back(A.Eleve());
    A.Ligne(LEleves.back(), GR::Classe, A.C3A, c.Debut, c.Fin);
  }
  // The arguments are the shift in days, the old last day and the new one, the latter two a shift
  // apart.
  A.Service()->TraiterLesRessourcesDesElevesPourFabricationBaseExempleMv(364, KDernier, KNouvelle);
  for (size_t i = 0; i < std::size(KCas); ++i) {
    SCOPED_TRACE(i);
    std::vector<TLigne> LAttendu;
    // For a deleted row the expected list stays empty, so the comparison also fails if a remnant
    // is left.
    if (KCas[i].Apres) LAttendu.emplace_back(A.C3A, KCas[i].Apres->first, KCas[i].Apres->second);
    EXPECT_EQ(A.Lignes(LEleves[i]), LAttendu);
  }
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

}  // namespace
}  // namespace tessaron
