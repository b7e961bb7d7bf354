// The GAEV service over a small school: class 3A split in {A1, A2} and
// {B1, B2}, courses holding its parts. A course made GAEV carries its whole
// partition, linked obligatorily with the other partitions' parts and
// unlinked from its sisters; the refusals name their causes and change
// nothing; made non-GAEV, the links with non-GAEV parts become optional.
// The links go through the real links service; the link records' and the
// substitutes' services are recording doubles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/core/ExceptionsLienParties.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/AnalyseGAEV.h"
#include "school/structure/ControleLienParties.h"
#include "school/structure/ImplServiceSco_GestionGAEV.h"
#include "school/structure/ImplServiceSco_GestionParties.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/structure/tests/LiensPartiesEssai.h"

namespace tessaron {
namespace essai_gaev {

using essai::Refus;
using G = TypeGenreRessource;

// Causes are bits of a mask, and permission to remove substitutes takes some of them out of the
// decision. The rows show 0x0004, 0x0040 and 0x0200 tolerated with permission, while 0x0001,
// 0x0080, 0x0100 and 0x0400 block. So 0x0244 passes when authorised, and 0x0245 does not because
// its lowest bit remains.
TEST(CausesGAEV, BloquantesSelonLaSuppressionDesSubstituts) {
  struct TCas {
    TypeCausesRefusGAEV Causes;
    bool Autoriser, Bloquant;
  };
  const TCas LCas[] = {
      {0, false, false},     {0, true, false},      {0x0004, false, true}, {0x0004, true, false},
      {0x0244, true, false}, {0x0040, false, true}, {0x0200, true, false}, {0x0245, true, true},
      {0x0400, true, true},  {0x0100, true, true},  {0x0001, false, true}, {0x0080, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Causes) + (c.Autoriser ? " autorisé" : ""));
    EXPECT_EQ(CausesGAEVBloquantes(c.Causes, c.Autoriser), c.Bloquant);
  }
}

TEST(CausesGAEV, MessageDesNomsEnOrdreDeBits) {
  // The names are joined without a separator, lowest bit first: the order in which the causes are
  // combined here is the reverse of the order expected in the text.
  EXPECT_EQ(
      VersUtf8(MessageRefusGAEV(BitGAEV(CRGAEV_GroupeMixte) | BitGAEV(CRGAEV_CoursMixte), false)),
      "CRGAEV_CoursMixteCRGAEV_GroupeMixte");
  // The substitutes' causes are left out when they may go.
  EXPECT_EQ(VersUtf8(MessageRefusGAEV(0x0246, true)), "CRGAEV_CoursMixte");
  // The same two substitute bits, 0x0040 and 0x0200, are named when the substitutes may not go; in
  // the case above they were dropped from 0x0246, leaving 0x0002.
  EXPECT_EQ(VersUtf8(MessageRefusGAEV(0x0240, false)),
            "CRGAEV_CoursSubstitutPartiesMultiplesCRGAEV_LiensSubstitutsGenants");
  EXPECT_EQ(VersUtf8(MessageRefusGAEV(0x0400, true)), "CRGAEV_Autre");
}

// Records the calls and touches no table: a substitute told to lose weeks keeps its rows, so the
// tests check the journal for what was asked.
class TSubstitutGAEVEssai : public essai_structure::TDouble,
                            public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutGAEVEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using essai_structure::TDouble::TDouble;
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {
    J->Noter("Substitut.MettreAJour");
  }
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t ACours, const TypeDomaine& ADomaine,
                                             uint32_t) override {
    // The line gives the course and the number of weeks removed, not which weeks: a domain of two
    // weeks ends in " 2".
    J->Noter("Substitut.EnleverDomaine " + N(ACours) + " " +
             N(uint32_t(ADomaine.NombreSemaines())));
  }
};

class GestionGAEV : public ::testing::Test {
 protected:
  // Registers the doubles first, then the real links and GAEV services, and only then asks for the
  // two interfaces. The empty alternation, the empty subject and class 3A with its two partitions
  // are created next, so every test starts with no course, no link and no GAEV partition.
  GestionGAEV() {
    essai_structure::InscrireDouble<IServiceSubstitut, TSubstitutGAEVEssai>(&E.Proxies, &*E.Base,
                                                                            &E.Journal);
    essai_structure::InscrireDouble<IServiceRelationPartiesDeClasse,
                                    essai_structure::TRelationsPartiesDeClasseEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    // The links service is created only if the school has not registered one already, which avoids
    // a second registration under the same interface.
    if (!E.Proxies.ProxyRecense(IServiceGestionParties::IID))
      Nouveau<TServiceGestionParties>(&E.Proxies, nullptr, &*E.Base);
    Nouveau<TServiceGestionGAEV>(&E.Proxies, nullptr, &*E.Base);
    S = E.Service<IServiceGestionGAEV>();
    I = E.Service<IServiceIntegriteGAEV>();
    TypeAlternance a;
    E.Base->XiAlternance()->ValeursParDefaut(a);
    a.OrigineCreation = OCA_Vide;
    a.Code = u"V";
    const uint32_t LAlternance = E.Base->XiAlternance()->CreerArticle(a);
    // The table is told which row is the empty alternation only now, since its number is known
    // only once the row is created. The empty subject below follows the same order.
    E.Base->XiAlternance()->SetNumeroStd(OCA_Vide, LAlternance);
    E.Refs.Utiliser(E.Base->XiAlternance(), LAlternance);
    TypeMatiere m;
    E.Base->XiMatiere()->ValeursParDefaut(m);
    const uint32_t LVide = E.Refs.Creer(E.Base->XiMatiere(), m);
    E.Base->XiMatiere()->SetNumeroMatiereVide(LVide);
    E.Refs.Utiliser(E.Base->XiMatiere(), LVide);
    K = Classe(u"3A");
    PA = Partition(K, u"PA");
    A1 = Partie(PA, u"A1");
    A2 = Partie(PA, u"A2");
    PB = Partition(K, u"PB");
    B1 = Partie(PB, u"B1");
    B2 = Partie(PB, u"B2");
  }
  // The two interfaces are released before the members are destroyed, and so before the school
  // they work on.
  ~GestionGAEV() override {
    S = nullptr;
    I = nullptr;
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse k;
    E.Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return E.Refs.Creer(E.Base->XiClasse(), k);
  }
  // By default the partition is an ordinary one. A test passes a generation kind to get a fixed
  // split, or AGaev to get a partition that is GAEV from the start without going through the
  // service.
  uint32_t Partition(uint32_t AClasse, const char16_t* ANom,
                     TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun,
                     bool AGaev = false) {
    TypePartition p;
    E.Base->XiPartition()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.GenerationAutomatique = AGeneration;
    p.Gaev = AGaev;
    return E.Base->XiPartition()->CreerArticle(p);
  }
  uint32_t Partie(uint32_t APartition, const char16_t* ANom) {
    TypePartieDeClasse p;
    E.Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroPartition = APartition;
    // The class is read from the partition rather than passed in, so a part cannot disagree with
    // its partition about the class.
    p.NumeroClasse = E.Base->XiPartition()->GetNumeroClasse(APartition);
    return E.Refs.Creer(E.Base->XiPartieDeClasse(), p);
  }
  // Creates the course first, because each resource row needs its number, then one row per
  // resource. Course and rows share the domain Annee, so the resources of a course cover the same
  // weeks as the course. The status lets a test create a substitute course instead of a normal
  // one.
  uint32_t Cours(std::vector<std::pair<G, uint32_t>> ARessources,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.DomainePotentiel = Annee;
    c.StatutCours = AStatut;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    for (auto [g, r] : ARessources) {
      TypeRelationCoursRessource x;
      E.Base->XiRelationCoursRessource()->ValeursParDefaut(x);
      x.NumeroCours = n;
      x.GenreRessource = g;
      x.NumeroRessource = r;
      x.DomaineRelation = Annee;
      E.Refs.Creer(E.Base->XiRelationCoursRessource(), x);
    }
    return n;
  }
  // Creates a group and one row per component, each being a part or a whole class. An empty list
  // is allowed and gives a group without components.
  uint32_t Groupe(const char16_t* ANom, std::vector<std::pair<G, uint32_t>> AComposantes) {
    TypeGroupe g;
    E.Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = ANom;
    g.NomMALVERO = ANom;
    const uint32_t n = E.Refs.Creer(E.Base->XiGroupe(), g);
    for (auto [k, c] : AComposantes) {
      TypeRelationGroupeComposante r;
      E.Base->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.GenreComposante = k;
      r.NumeroComposante = c;
      E.Base->XiRelationGroupeComposante()->CreerArticle(r);
    }
    return n;
  }
  // A link: its two records, or only (P1, P2) with ASymetrique false.
  void Lier(uint32_t AP1, uint32_t AP2, bool AObligatoire, bool ASymetrique = true) {
    TypeRelationPartiesDeClasse r;
    E.Base->XiRelationPartiesDeClasse()->ValeursParDefaut(r);
    r.NumeroPartie1 = AP1;
    r.NumeroPartie2 = AP2;
    r.Obligatoire = AObligatoire;
    E.Base->XiRelationPartiesDeClasse()->CreerArticle(r);
    // The second call swaps the parts and passes false, which ends the recursion after one step:
    // Lier(A1, A2, false) writes (A1, A2), then (A2, A1).
    if (ASymetrique) Lier(AP2, AP1, AObligatoire, false);
  }
  // "aucun", "facultatif" or "obligatoire": the link between two parts.
  std::string Lien(uint32_t AP1, uint32_t AP2) {
    TXiRelationPartiesDeClasse* t = E.Base->XiRelationPartiesDeClasse();
    // A complete link is two records, one each way, so any count other than 0 or 2 is reported as
    // "asymétrique". For a complete link the answer comes from the first record's flag.
    const std::vector<uint32_t> l = t->ListerRelationsEntreParties(AP1, AP2);
    if (l.empty()) return "aucun";
    if (l.size() != 2) return "asymétrique";
    return t->Article(l[0]).Obligatoire ? "obligatoire" : "facultatif";
  }
  bool Gaev(uint32_t APartition) { return E.Base->XiPartition()->EstPartitionGaev(APartition); }
  // Runs the change at an annual date of effect and returns the refusal's text, or "(rien)" when
  // it went through. By default the substitutes may not lose weeks, propagation is allowed and no
  // partition is listed.
  std::string Modifier(uint32_t ACours, bool AGAEV, bool AAutoriser = false, bool APropager = true,
                       std::vector<uint32_t> APartitions = {}) {
    return Refus([&] {
      S->ModifierGAEVDuCours(ACours, TypeDateEffet::MakeAnnuel(), AGAEV, AAutoriser, APropager,
                             APartitions);
    });
  }

  // Declared before the interfaces, so it is built before them and destroyed after them.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceGestionGAEV> S;
  IPtr<IServiceIntegriteGAEV> I;
  const TypeDomaine Annee = TypeDomaine::DepuisValeur(0xFFFE);
  uint32_t K = 0, PA = 0, A1 = 0, A2 = 0, PB = 0, B1 = 0, B2 = 0;
};

TEST_F(GestionGAEV, LaPartitionEntiereDevientGAEV) {
  // The two links prepare opposite outcomes: the one between sisters A1 and A2 must disappear,
  // while the optional one between B1 and A1 must become obligatory. The three other pairs between
  // PA and PB have no link and must receive one.
  Lier(A1, A2, false);
  Lier(B1, A1, false);
  // The course holds A1 only, yet A2 must follow, since the state belongs to the partition and not
  // to the part.
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  EXPECT_EQ(Modifier(c, true), "(rien)");
  EXPECT_TRUE(Gaev(PA));
  EXPECT_FALSE(Gaev(PB));
  for (uint32_t p : {A1, A2})
    for (uint32_t q : {B1, B2}) {
      SCOPED_TRACE(std::to_string(p) + "-" + std::to_string(q));
      EXPECT_EQ(Lien(p, q), "obligatoire");
    }
  EXPECT_EQ(Lien(A1, A2), "aucun");
  // No substitute stands in the way, so none may be asked to give up weeks.
  EXPECT_EQ(E.Journal.De("Substitut.EnleverDomaine").size(), 0u);
  // The make-room updates are suspended for the change and given back.
  EXPECT_EQ(E.Journal.De("Substitut.Verrouiller").size(), 1u);
  EXPECT_EQ(E.Journal.De("Substitut.Deverrouiller").size(), 1u);
}

// A refusal of the links service ends the change: nothing kept, the
// make-room updates given back.
TEST_F(GestionGAEV, RefusDUnLienAnnuleLeChangement) {
  // Only the record (A1, A2) is written, without its reverse. The change has to unlink the
  // sisters, and this half link is what makes it fail here, where the complete link of the
  // previous test passed.
  Lier(A1, A2, false, false);
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  EXPECT_NE(Modifier(c, true), "(rien)");
  EXPECT_FALSE(Gaev(PA));
  EXPECT_EQ(Lien(A1, B1), "aucun");
  // The half link must still be there as it was, neither removed nor completed.
  EXPECT_EQ(Lien(A1, A2), "asymétrique");
  // Each suspension must be matched by a release even when the change fails; the counts are
  // compared with each other, not with a fixed number.
  EXPECT_EQ(E.Journal.De("Substitut.Verrouiller").size(),
            E.Journal.De("Substitut.Deverrouiller").size());
}

// Translates the causes reported by the links service into GAEV causes. A bit without a
// counterpart becomes CRGAEV_Autre, and a mask is translated bit by bit: in the last row two known
// causes keep their own names and 0x0008 adds CRGAEV_Autre.
TEST(CausesGAEV, DesCausesDUnLien) {
  struct TCas {
    uint16_t Lien;
    TypeCausesRefusGAEV GAEV;
  };
  const TCas LCas[] = {
      {0, 0},
      {KCauseLienGroupeCommun, BitGAEV(CRGAEV_GroupePartiesMultiples)},
      {KCauseLienCoursCommuns, BitGAEV(CRGAEV_CoursPartiesMultiples)},
      {KCauseLienCoursSimultanes, BitGAEV(CRGAEV_LiensCours)},
      {KCauseLienSubstituts, BitGAEV(CRGAEV_LiensSubstitutsGenants)},
      {0x0001, BitGAEV(CRGAEV_Autre)},
      {KCauseLienAutre, BitGAEV(CRGAEV_Autre)},
      {KCauseLienCoursSimultanes | KCauseLienSubstituts | 0x0008,
       BitGAEV(CRGAEV_LiensCours) | BitGAEV(CRGAEV_LiensSubstitutsGenants) | BitGAEV(CRGAEV_Autre)},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Lien);
    EXPECT_EQ(CausesGAEVDuLien(c.Lien), c.GAEV);
  }
}

// The course analysis of the link check, reporting course ACours in the
// way of every link it examines as AGenre says, for the scope.
class TAnalyseLienImposee {
 public:
  // Installs the analysis for as long as the object lives. The lambda captures both values by
  // copy, so it does not depend on the object itself. The course is reported as a normal one or as
  // a substitute; when removal is forced, the substitute is instead given up with the weeks it
  // must lose.
  TAnalyseLienImposee(uint32_t ACours, bool ASubstitut) {
    DefinirAnalyseCoursLien(
        [ACours, ASubstitut](TBaseXiSco*, const TContexteAnalyseLien& x, TRefusCoursLien& r) {
          if (!ASubstitut) {
            r.NormauxSimultanes.push_back(ACours);
          } else if (x.Options.ForcerSuppressionSubstituts) {
            // The value 0x6 has two bits set, hence the two weeks that the test expects in the
            // journal.
            r.Forcer(ACours, TypeDomaine::DepuisValeur(0x6));
          } else {
            r.SubstitutsSimultanes.push_back(ACours);
          }
        });
  }
  ~TAnalyseLienImposee() { DefinirAnalyseCoursLien(nullptr); }
  // Copying is forbidden because the destructor uninstalls the analysis: the end of a copy would
  // remove it while the original is still in use.
  TAnalyseLienImposee(const TAnalyseLienImposee&) = delete;
  TAnalyseLienImposee& operator=(const TAnalyseLienImposee&) = delete;
};

// The links towards the parts of the other partitions are tested too; a
// substitute in their way is tolerated when it may lose its weeks.
TEST_F(GestionGAEV, LiensHorsPartitionTestes) {
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  const uint32_t LAutre = Cours({{G::PartieDivision, B1}});
  {
    // The block ends this analysis before the next one is installed. If both were alive together,
    // the end of one would uninstall the other.
    TAnalyseLienImposee LAnalyse(LAutre, false);
    // Permission to remove substitutes is given, yet the change is refused: a normal course in the
    // way is not covered by it.
    EXPECT_EQ(Modifier(c, true, true), "CRGAEV_LiensCours");
    std::vector<uint32_t> LLies;
    // The test-only call finds the same cause as the change did.
    EXPECT_EQ(I->TesterCoursGAEV(TypeDateEffet::MakeAnnuel(), c, LLies),
              BitGAEV(CRGAEV_LiensCours));
  }
  EXPECT_FALSE(Gaev(PA));
  EXPECT_EQ(Lien(A1, B1), "aucun");
  TAnalyseLienImposee LAnalyse(LAutre, true);
  // The same course is now reported as a substitute: refused without permission, then accepted
  // with it in the next call.
  EXPECT_EQ(Modifier(c, true, false), "CRGAEV_LiensSubstitutsGenants");
  EXPECT_FALSE(Gaev(PA));
  EXPECT_EQ(Modifier(c, true, true), "(rien)");
  EXPECT_TRUE(Gaev(PA));
  EXPECT_EQ(Lien(A1, B1), "obligatoire");
  // Forced, the course in the way lost the weeks the check gave.
  EXPECT_FALSE(E.Journal.De("Substitut.EnleverDomaine " + std::to_string(LAutre) + " 2").empty());
}

TEST_F(GestionGAEV, RefusNommantLesCausesSansRienChanger) {
  // The generation kind makes PF a fixed split, the reason for refusing a course that holds only
  // one of its parts.
  const uint32_t PF = Partition(K, u"PF", GAPDedoublement);
  const uint32_t F1 = Partie(PF, u"F1");
  Partie(PF, u"F2");
  const uint32_t LMixte = Cours({{G::PartieDivision, A1}, {G::Classe, K}});
  // B1 and F1 come from two partitions of class 3A. F1 also belongs to the fixed split, yet the
  // expected message names the multiple parts alone.
  const uint32_t LDeux = Cours({{G::PartieDivision, B1}, {G::PartieDivision, F1}});
  const uint32_t LFixe = Cours({{G::PartieDivision, F1}});
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    std::string Message;
  };
  const TCas LCas[] = {
      {"fixed split", LFixe, "CRGAEV_PartieFixe"},
      {"whole class", LMixte, "CRGAEV_CoursMixte"},
      {"two parts of the class", LDeux, "CRGAEV_CoursPartiesMultiples"},
  };
  // The number of links is taken before the attempts, and each case must leave it the same.
  const int32_t LLiens = E.Base->XiRelationPartiesDeClasse()->NbArticles();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Modifier(c.Cours, true), c.Message);
    EXPECT_FALSE(Gaev(PA) || Gaev(PB) || Gaev(PF));
    EXPECT_EQ(E.Base->XiRelationPartiesDeClasse()->NbArticles(), LLiens);
  }
}

TEST_F(GestionGAEV, GroupeMixteEtGroupeDeDeuxParties) {
  const uint32_t K2 = Classe(u"3B");
  // The course holds A1 and not the group: it is refused because one of its parts belongs to a
  // group that also contains a whole class.
  const uint32_t LMixte = Groupe(u"G1", {{G::PartieDivision, A1}, {G::Classe, K2}});
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  EXPECT_EQ(Modifier(c, true), "CRGAEV_GroupeMixte");
  // The class is taken out of the group and B2 put in, so the group now holds A1 and B2, two parts
  // of class 3A, and the cause changes accordingly.
  E.Base->XiRelationGroupeComposante()->Supprimer(
      E.Base->XiRelationGroupeComposante()->ChercherComposante(LMixte, G::Classe, K2));
  TypeRelationGroupeComposante r{0, LMixte, B2, G::PartieDivision};
  E.Base->XiRelationGroupeComposante()->CreerArticle(r);
  EXPECT_EQ(Modifier(c, true), "CRGAEV_GroupePartiesMultiples");
  EXPECT_FALSE(Gaev(PA));
}

// Sister parts sharing a pupil at the date of effect cannot vary apart.
TEST_F(GestionGAEV, SoeursPartageantUnEleve) {
  TypeEleve e;
  E.Base->XiEleve()->ValeursParDefaut(e);
  e.Nom = u"Martin";
  const uint32_t LEleve = E.Refs.Creer(E.Base->XiEleve(), e);
  // The pupil belongs to both sisters from the first to the last date of the year, so the
  // memberships overlap whatever the date of effect within it.
  for (uint32_t p : {A1, A2}) {
    TypeRelationRessourceEleve r;
    r.GenreRessource = G::PartieDivision;
    r.NumeroRessource = p;
    r.NumeroEleve = LEleve;
    r.DateDebut = E.Base->ParametresAnnee()->GetPremiereDate();
    r.DateFin = E.Base->ParametresAnnee()->GetDerniereDate();
    E.Refs.Creer(E.Base->XiRelationRessourceEleve(), r);
  }
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  EXPECT_EQ(Modifier(c, true), "CRGAEV_LiensEleves");
  EXPECT_FALSE(Gaev(PA));
  // An unknown course: nothing analysed, nothing changed.
  EXPECT_NE(Modifier(E.Base->XiCours()->DernierIdent() + 20, true), "(rien)");
  // Neither partition may have changed after the call on a course number that has no row.
  EXPECT_FALSE(Gaev(PA) || Gaev(PB));
}

TEST_F(GestionGAEV, PartitionsNonPasseesSansPropagation) {
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  // Without propagation the list of partitions counts: {PA, PB} is refused for a course that holds
  // only a part of PA, while {PA} is accepted just after.
  EXPECT_EQ(Modifier(c, true, false, false, {PA, PB}),
            "Modifications des partitions non passées en paramètres interdite");
  EXPECT_FALSE(Gaev(PA));
  EXPECT_EQ(Modifier(c, true, false, false, {PA}), "(rien)");
  EXPECT_TRUE(Gaev(PA));
}

TEST_F(GestionGAEV, SubstitutGenantSupprimeSeulementSiAutorise) {
  // The course is on A1 and the substitute on the sister A2: it gets in the way because the whole
  // partition is to change. Holding the class as well makes it a mixed substitute.
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  const uint32_t LSubstitut =
      Cours({{G::PartieDivision, A2}, {G::Classe, K}}, TypeStatutCours::EnseignementRemplacement);
  EXPECT_EQ(Modifier(c, true, false), "CRGAEV_CoursSubstitutMixte");
  EXPECT_FALSE(Gaev(PA));
  EXPECT_TRUE(E.Journal.De("Substitut.EnleverDomaine").empty());
  // A failure while the substitutes lose their weeks undoes everything and
  // gives the make-room updates back.
  E.Journal.Echecs.insert("Substitut.EnleverDomaine " + std::to_string(LSubstitut) + " 52");
  // The text comes from the double, which fails on the journal line listed in Echecs. The change
  // had passed its checks by then, so the partition and the links must be restored.
  EXPECT_EQ(Modifier(c, true, true), "refusé par le double");
  EXPECT_FALSE(Gaev(PA));
  EXPECT_EQ(Lien(A1, B1), "aucun");
  EXPECT_EQ(E.Journal.De("Substitut.Verrouiller").size(),
            E.Journal.De("Substitut.Deverrouiller").size());
  // The failure is lifted so that the call can succeed, and the journal is emptied so that the
  // final comparison sees the last attempt alone.
  E.Journal.Echecs.clear();
  E.Journal.Appels.clear();
  EXPECT_EQ(Modifier(c, true, true), "(rien)");
  EXPECT_TRUE(Gaev(PA));
  EXPECT_EQ(
      E.Journal.De("Substitut.EnleverDomaine"),
      std::vector<std::string>{"Substitut.EnleverDomaine " + std::to_string(LSubstitut) + " 52"});
}

TEST_F(GestionGAEV, NonGAEVGardeObligatoiresLesLiensAvecLesAutresGAEV) {
  // PC is GAEV from its creation, so it remains so when PA changes back; it gives the links of PA
  // a GAEV partner to compare with PB.
  const uint32_t PC = Partition(K, u"PC", GAPAucun, true);
  const uint32_t C1 = Partie(PC, u"C1");
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  ASSERT_EQ(Modifier(c, true), "(rien)");
  ASSERT_EQ(Lien(A1, C1), "obligatoire");
  std::vector<uint32_t> LLies;
  // The test answers 0, no cause against the change, and leaves PA as it was.
  EXPECT_EQ(I->TesterCoursNonGAEV(c, LLies), 0);
  EXPECT_TRUE(Gaev(PA));
  EXPECT_EQ(Modifier(c, false, false, false, {PA}), "(rien)");
  EXPECT_FALSE(Gaev(PA));
  EXPECT_TRUE(Gaev(PC));
  // Links with PB, which is not GAEV, are relaxed rather than deleted. Those with C1 stay
  // obligatory because its partition is still GAEV.
  EXPECT_EQ(Lien(A1, B1), "facultatif");
  EXPECT_EQ(Lien(A2, B2), "facultatif");
  EXPECT_EQ(Lien(A1, C1), "obligatoire");
  EXPECT_EQ(Lien(A2, C1), "obligatoire");
}

TEST_F(GestionGAEV, TestsSansChangementEtCoursLies) {
  const uint32_t c1 = Cours({{G::PartieDivision, A1}});
  const uint32_t c2 = Cours({{G::PartieDivision, A2}});
  const uint32_t LMixte = Cours({{G::PartieDivision, B1}, {G::Classe, K}});
  const uint32_t LSubstitut =
      Cours({{G::PartieDivision, B2}, {G::Classe, K}}, TypeStatutCours::EnseignementRemplacement);
  std::vector<uint32_t> LLies;
  // 0 means no obstacle. The linked courses are those on the partition's parts other than the
  // course asked about, here c2 on A2.
  EXPECT_EQ(I->TesterCoursGAEV(TypeDateEffet::MakeAnnuel(), c1, LLies), 0);
  EXPECT_EQ(LLies, std::vector<uint32_t>{c2});
  EXPECT_FALSE(Gaev(PA));
  std::vector<uint32_t> LAcceptes, LAvecSubstituts;
  const uint32_t b1 = Cours({{G::PartieDivision, B1}});
  const uint32_t b2 = Cours({{G::PartieDivision, B2}});
  // Three courses, one accepted: LMixte is refused for holding B1 with the whole class, and b2
  // because LMixte stands on a part of the same partition. The linked courses come from the
  // accepted course only, hence c2 alone.
  I->TesterCoursGAEVTableau(TypeDateEffet::MakeAnnuel(), std::vector<uint32_t>{c1, LMixte, b2},
                            LAcceptes, LAvecSubstituts, LLies);
  EXPECT_EQ(LAcceptes, std::vector<uint32_t>{c1});
  EXPECT_TRUE(LAvecSubstituts.empty());
  EXPECT_EQ(LLies, std::vector<uint32_t>{c2});
  // Without the mixed normal course, the B partition is held back only by
  // the substitute.
  E.Base->XiRelationCoursRessource()->Supprimer(
      E.Base->XiRelationCoursRessource()->ListerRelationsDuCoursEtRessource(LMixte, G::Classe,
                                                                            K)[0]);
  // The lists still hold the previous results when they are passed in, and the call replaces them:
  // c1 must be gone from LAcceptes and c2 from LLies.
  I->TesterCoursGAEVTableau(TypeDateEffet::MakeAnnuel(), std::vector<uint32_t>{b2}, LAcceptes,
                            LAvecSubstituts, LLies);
  EXPECT_TRUE(LAcceptes.empty());
  // A course that only a substitute holds back goes into a list of its own and not among the
  // accepted ones. Its linked courses are still given: LMixte and b1, both on B1.
  EXPECT_EQ(LAvecSubstituts, std::vector<uint32_t>{b2});
  EXPECT_EQ(LLies, (std::vector<uint32_t>{LMixte, b1}));
  EXPECT_NE(LSubstitut, 0u);
  // Nothing was noted by the doubles during the whole test: testing does not even suspend the
  // make-room updates.
  EXPECT_TRUE(E.Journal.Appels.empty());
}

TEST_F(GestionGAEV, ComposanteCompatibleSelonLEtatDuGroupe) {
  const uint32_t K2 = Classe(u"3B");
  const uint32_t PX = Partition(K2, u"PX", GAPAucun, true);
  const uint32_t X1 = Partie(PX, u"X1");
  const uint32_t PG = Partition(K, u"PG", GAPAucun, true);
  const uint32_t G1 = Partie(PG, u"G1");
  const uint32_t G2 = Partie(PG, u"G2");
  // The three groups cover the three states a group can be in for this check: no component, a GAEV
  // part, a non-GAEV part. PX and PG are created GAEV directly, so no course is needed.
  const uint32_t LVide = Groupe(u"V", {});
  const uint32_t LGaev = Groupe(u"GA", {{G::PartieDivision, G1}});
  const uint32_t LNormal = Groupe(u"GN", {{G::PartieDivision, A1}});
  struct TCas {
    const char* Nom;
    uint32_t Groupe;
    G Genre;
    uint32_t Composante;
    bool Compatible;
  };
  // A GAEV group accepts GAEV parts of other classes but not a sister of a part it holds: X1
  // passes and G2 does not. A non-GAEV group accepts a class but refuses X1, the very part that
  // the GAEV group accepts.
  const TCas LCas[] = {
      {"empty group takes anything", LVide, G::PartieDivision, G1, true},
      {"GAEV group, GAEV part of another class", LGaev, G::PartieDivision, X1, true},
      {"GAEV group, sister GAEV part", LGaev, G::PartieDivision, G2, false},
      {"GAEV group, non-GAEV part", LGaev, G::PartieDivision, B1, false},
      {"GAEV group, a class", LGaev, G::Classe, K2, false},
      {"non-GAEV group, a class", LNormal, G::Classe, K2, true},
      {"non-GAEV group, GAEV part", LNormal, G::PartieDivision, X1, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(I->ComposanteCompatibleGAEV(c.Groupe, c.Genre, c.Composante), c.Compatible);
  }
}

TEST_F(GestionGAEV, RessourceCompatibleDuCoursGAEV) {
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  // Required for the rest: the compatibility rules are those of a course whose partition PA is
  // already GAEV.
  ASSERT_EQ(Modifier(c, true), "(rien)");
  const uint32_t K2 = Classe(u"3B");
  // The group is judged by its content: it holds A2, a sister of the course's part, and is
  // accepted like A2 itself.
  const uint32_t LAvecA2 = Groupe(u"GA2", {{G::PartieDivision, A2}});
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Ressource, Remplacee;
    bool Compatible;
  };
  // A Remplacee of 0 means an addition. B1 is the telling case: refused when added beside A1,
  // accepted when it replaces A1, since no GAEV part is left in the course.
  const TCas LCas[] = {
      {"a sister GAEV part added", G::PartieDivision, A2, 0, true},
      {"a non-GAEV part of the class added", G::PartieDivision, B1, 0, false},
      {"a group of a noted part", G::Groupe, LAvecA2, 0, true},
      {"a whole class", G::Classe, K2, 0, true},
      {"the last part replaced by a non-GAEV one", G::PartieDivision, B1, A1, true},
      {"a teacher", G::Professeur, 1, 0, true},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    EXPECT_EQ(I->RessourceCompatibleGAEVDuCours(x.Genre, x.Ressource, c, x.Remplacee, Annee),
              x.Compatible);
  }
}

// The service over a loopback dispatch whose connection has the rights of
// AConnexion.
template <class I>
class TAppelantGAEV {
 public:
  // Links two loopback ends in both directions. The service is registered at the server end on the
  // fixture's own base, so the effects of a remote call can be read there. The rights are set at
  // the server end, while the proxy sends its calls through the client end.
  TAppelantGAEV(essai_structure::TEcoleEssai& AEcole, essai_structure::TConnexion AConnexion) {
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    Nouveau<TServiceGestionGAEV>(FServeur->GetListeProxies(), nullptr, &*AEcole.Base);
    FServeur->SetAutorisationInvocation(Nouveau<essai_structure::TCanalEssai>(AConnexion));
    FProxy = Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<I>(), false,
                                                      KTousTypesDeClient);
    FProxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(FClient, 1, KIdentifiantListeProxiesPropre));
  }
  // Takes down by hand what the constructor connected, the proxy's invoker first, then the
  // authorisation and the registered service, before the members themselves are released.
  ~TAppelantGAEV() {
    FProxy->SetInvocateurService(nullptr);
    FServeur->SetAutorisationInvocation(nullptr);
    FServeur->GetListeProxies()->Vider();
  }
  // Returns a smart pointer to the interface, to which the compiler applies -> again, so a test
  // calls the remote service as if it held it directly.
  IPtr<I> operator->() const { return As<I>(FProxy); }

 private:
  IPtr<TInterlocuteurBoucle> FServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> FClient = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TProxyGeneriqueServiceInvocable> FProxy;
};

TEST_F(GestionGAEV, DistantDroitsEtIntegriteLocaleSeulement) {
  const uint32_t c = Cours({{G::PartieDivision, A1}});
  // Remote calls name the course and the partition by GetIdent, whereas the local calls of the
  // other tests pass the row number.
  const uint32_t LIdent = E.Base->XiCours()->GetIdent(c);
  TAppelantGAEV<IServiceGestionGAEV> LLecteur(E, essai_structure::TConnexion::Consultation);
  // A consultation connection is refused; the check looks for "refusé" inside the message instead
  // of comparing the whole text.
  EXPECT_NE(Refus([&] {
              LLecteur->ModifierGAEVDuCours(LIdent, TypeDateEffet::MakeAnnuel(), true, false, true,
                                            {});
            }).find("refusé"),
            std::string::npos);
  EXPECT_FALSE(Gaev(PA));
  TAppelantGAEV<IServiceGestionGAEV> LModifieur(E, essai_structure::TConnexion::Modification);
  EXPECT_EQ(Refus([&] {
              // The same course with modification rights goes through, without propagation and
              // with PA as the only partition listed.
              LModifieur->ModifierGAEVDuCours(
                  LIdent, TypeDateEffet::MakeAnnuel(), true, false, false,
                  std::vector<uint32_t>{E.Base->XiPartition()->GetIdent(PA)});
            }),
            "(rien)");
  EXPECT_TRUE(Gaev(PA));
  TAppelantGAEV<IServiceIntegriteGAEV> LIntegrite(E, essai_structure::TConnexion::Administrateur);
  std::vector<uint32_t> LLies;
  // Even administrator rights do not open the integrity interface to a remote caller, although the
  // same test answers when called locally.
  EXPECT_NE(Refus([&] { LIntegrite->TesterCoursGAEV(TypeDateEffet::MakeAnnuel(), LIdent, LLies); }),
            "(rien)");
}

}  // namespace essai_gaev
}  // namespace tessaron
