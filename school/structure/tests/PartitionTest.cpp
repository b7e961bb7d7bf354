// The partitions and class parts services over a small school: the
// generation pairs a part accepts, the split of a class, the colours of a
// class's parts, a part's default links, and the deletion cascade of a part
// (its partition going with its last part), whose failure leaves the base
// and the batch locks as they were. Later services are recording doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/structure/tests/DoublesSuppressionEssai.h"

namespace tessaron {
namespace essai_partition {

using essai::Refus;

// Journal entries are compared as whole strings, so the doubles and the expected values both build
// their numbers here.
std::string N(uint32_t n) {
  return std::to_string(n);
}

// The links service: each call noted, the records written as it would.
class TLiensEssai : public TObjetInterfacable,
                    public TNonApplicable_IServiceRelationPartiesDeClasse {
 public:
  TS_CLASSE(TLiensEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationPartiesDeClasse)
  TLiensEssai(TBaseXiSco* ABase, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  // Notes the two parts in the order given and whether the link is obligatory, then returns number
  // 0. No record is written, so tests that need stored links put them in the table themselves. The
  // unnamed flag is not noted.
  void Creer(uint32_t p1, uint32_t p2, bool o, bool, uint32_t& n) override {
    J->push_back("lier " + N(p1) + " " + N(p2) + (o ? " obligatoire" : " facultatif"));
    n = 0;
  }
  // Notes how many links go and not which, so a test needs no link numbers. The records are really
  // deleted, which lets a failing cascade show that it puts them back.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->push_back("liens supprimés " + N(static_cast<uint32_t>(l.size())));
    for (uint32_t n : l) B->XiRelationPartiesDeClasse()->Supprimer(n);
    return nullptr;
  }

 private:
  // Borrowed from the fixture, like the journal below; the double frees neither.
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

class TSubstitutEssai : public TObjetInterfacable, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSubstitut)
  explicit TSubstitutEssai(std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), J(AJournal) {}
  // Keeps no counter: nesting is read from the order of the entries, and a missing release would
  // show as a missing line.
  void VerrouillerMajAnnulationsPourFairePlace() override {
    J->push_back("faire place verrouillé");
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    J->push_back("faire place déverrouillé");
  }

 private:
  std::vector<std::string>* J;
};

class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyLocalEssai, TProxyServiceInvocable)
  explicit TProxyLocalEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // Never needed here, since the registered object is called directly.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Gives each test a base with one class, K, and the real partition and part services. Links and
// substitutions go to the doubles, which share one journal, so its order holds across both
// services.
class Partition : public ::testing::Test {
 protected:
  Partition() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    Inscrire(IServiceRelationPartiesDeClasse::IID,
             IPtr<IInterface>(Nouveau<TLiensEssai>(&*Base, &Journal)));
    Inscrire(IServiceSubstitut::IID, IPtr<IInterface>(Nouveau<TSubstitutEssai>(&Journal)));
    // Fetched once the doubles are registered and kept for the whole test.
    S = Proxies.GetService<IServicePartition>();
    P = Proxies.GetService<IServicePartieDeClasse>();
    K = Classe(u"6A");
  }
  ~Partition() override {
    // The two service pointers are released before the list is emptied, so the fixture holds no
    // service longer than the list does. The base then forgets the list, which is destroyed before
    // it.
    S = nullptr;
    P = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  void Inscrire(const TGUID& AGuid, const IPtr<IInterface>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyLocalEssai>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return Refs.Creer(Base->XiClasse(), k);
  }
  // The underscore is required: a member function named exactly like its class would be read as a
  // constructor. The partition belongs to class K and has no generation kind.
  uint32_t Partition_(const char16_t* ANom, bool AGaev = false) {
    uint32_t n = 0;
    S->Creer(ANom, K, GAPAucun, AGaev, n);
    return n;
  }
  // Links are off unless asked for, so preparing parts adds no "lier" entry to the journal.
  uint32_t Partie(uint32_t APartition, const char16_t* ANom, bool ALiens = false) {
    uint32_t n = 0;
    P->Creer(ANom, K, APartition, ALiens, n);
    return n;
  }
  // Reads the stored record again on each call, so it shows what the service last wrote.
  TColor Couleur(uint32_t APartition) const {
    return Base->XiPartition()->Article(APartition).CouleurParties;
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  std::vector<std::string> Journal;
  IPtr<IServicePartition> S;
  IPtr<IServicePartieDeClasse> P;
  uint32_t K = 0;
};

TEST_F(Partition, GenerationAutomatiqueSelonSonGenre) {
  TypeMatiere m;
  Base->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"MAT";
  m.Libelle = u"Maths";
  const uint32_t LMatiere = Refs.Creer(Base->XiMatiere(), m);
  const uint32_t x = Partition_(u"X");
  struct TCas {
    TypeGenreGenerationAutomatiquePartie Genre;
    uint32_t Valeur;
    bool Valide;
  };
  // The value's meaning depends on the kind. Aucun takes 0 and refuses 1, Matiere needs the number
  // of an existing subject, so both 0 and LMatiere + 50 fail, and Dedoublement takes 1 but not 3.
  // UnTiersDeuxTiers is refused with 0 and with 1.
  const TCas LCas[] = {
      {GAPAucun, 0, true},
      {GAPAucun, 1, false},
      {GAPAutre, 0, true},
      {GAPMalveroNonGAEV, 2, false},
      {GAPSconet, 0, true},
      {GAPMatiere, LMatiere, true},
      {GAPMatiere, LMatiere + 50, false},
      {GAPMatiere, 0, false},
      {GAPDedoublement, 1, true},
      {GAPDedoublement, 3, false},
      {GAPFillesGarcons, 2, true},
      {GAPDedoublementManuel, 0, false},
      {GAPUnTiersDeuxTiers, 1, false},
      {GAPUnTiersDeuxTiers, 0, false},
  };
  int i = 0;
  for (const TCas& k : LCas) {
    SCOPED_TRACE(std::to_string(int(k.Genre)) + " " + N(k.Valeur));
    const int32_t LAvant = Base->XiPartieDeClasse()->NbArticles();
    // Starts at a number other than 0, so that the refused cases prove the service resets it;
    // starting from 0, that check would pass without any reset.
    uint32_t n = 7;
    const std::string r = Refus([&] {
      // Each case gets its own name, G1, G2 and so on, because all the parts go into the same
      // partition x and a repeated name could become a second reason for refusal.
      P->CreerParGenerationAuto(u"G" + U(std::to_string(++i)), K, x, k.Genre, k.Valeur, n);
    });
    if (k.Valide) {
      EXPECT_EQ(r, "(rien)");
      EXPECT_EQ(Base->XiPartieDeClasse()->Article(n).GenerationAutomatique, k.Genre);
      EXPECT_EQ(Base->XiPartieDeClasse()->Article(n).ValeurGeneration, k.Valeur);
    } else {
      EXPECT_NE(r.find("valeur génération invalide"), std::string::npos) << r;
      EXPECT_EQ(n, 0u);
      // The count is compared with the one taken just before this case, since the valid cases add
      // parts as the loop goes on.
      EXPECT_EQ(Base->XiPartieDeClasse()->NbArticles(), LAvant);
    }
  }
}

TEST_F(Partition, DedoublementUneFoisEnDeuxMoities) {
  uint32_t n = 0;
  S->CreerDedoublement(K, n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Base->XiPartition()->Article(n).GenerationAutomatique, GAPDedoublementManuel);
  EXPECT_FALSE(Base->XiPartition()->Article(n).Gaev);
  const std::vector<uint32_t> LParties = Base->XiPartieDeClasse()->ListerPartiesDePartition(n);
  // ASSERT and not EXPECT, because the names of elements 0 and 1 are read further down.
  ASSERT_EQ(LParties.size(), 2u);
  std::vector<uint32_t> LMoities;
  for (uint32_t p : LParties) {
    EXPECT_EQ(Base->XiPartieDeClasse()->Article(p).GenerationAutomatique, GAPDedoublementManuel);
    LMoities.push_back(Base->XiPartieDeClasse()->Article(p).ValeurGeneration);
  }
  // Sorted so that the test does not depend on the order in which the parts are listed: one half
  // must carry 1 and the other 2.
  std::sort(LMoities.begin(), LMoities.end());
  EXPECT_EQ(LMoities, (std::vector<uint32_t>{1, 2}));
  EXPECT_NE(Base->XiPartieDeClasse()->Article(LParties[0]).Nom,
            Base->XiPartieDeClasse()->Article(LParties[1]).Nom);
  const int32_t LPartitions = Base->XiPartition()->NbArticles();
  // n still holds the first partition's number here, so the 0 expected next comes from the second
  // call. A class already split gets neither a second partition nor more parts, and the call does
  // not raise.
  S->CreerDedoublement(K, n);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Base->XiPartition()->NbArticles(), LPartitions);
  EXPECT_EQ(Base->XiPartieDeClasse()->NbArticles(), 2);
}

TEST_F(Partition, CouleursAlterneesSurLesPartitionsAvecParties) {
  const uint32_t a = Partition_(u"A"), b = Partition_(u"B"), c = Partition_(u"C"),
                 d = Partition_(u"D");
  Partie(a, u"A1");
  Partie(c, u"C1");
  Partie(d, u"D1");
  // The two colours alternate over A, C and D. Had the empty B used up a turn, C would have
  // 0x800080 and D 0xFFFF80.
  S->MettreAJourCouleurDeClasse(K);
  EXPECT_EQ(Couleur(a), 0x800080);
  EXPECT_EQ(Couleur(c), 0xFFFF80);
  EXPECT_EQ(Couleur(d), 0x800080);
  EXPECT_EQ(Couleur(b), 0);  // empty: skipped, the colour not advanced
}

TEST_F(Partition, PartieCreeeLieeAuxPartiesDesAutresPartitions) {
  // G exists but has no part yet, so a1 gets links to b1 and b2 alone. It is the only partition
  // created with the GAEV flag, which is what turns its part's links obligatory.
  const uint32_t a = Partition_(u"A"), b = Partition_(u"B"), g = Partition_(u"G", true);
  const uint32_t b1 = Partie(b, u"B1"), b2 = Partie(b, u"B2");
  Journal.clear();
  const uint32_t a1 = Partie(a, u"A1", true);
  // Compared unsorted, so the order in which the new part is linked counts here: b1, then b2.
  EXPECT_EQ(Journal, (std::vector<std::string>{"lier " + N(a1) + " " + N(b1) + " facultatif",
                                               "lier " + N(a1) + " " + N(b2) + " facultatif"}));
  // A GAEV part makes every one of its links obligatory.
  Journal.clear();
  const uint32_t g1 = Partie(g, u"G1", true);
  // Three links over two partitions are compared in text order and not in call order. The expected
  // list has to be written in that same order, which follows the numbers and so the order in which
  // b1, b2 and a1 were created.
  std::sort(Journal.begin(), Journal.end());
  EXPECT_EQ(Journal, (std::vector<std::string>{"lier " + N(g1) + " " + N(b1) + " obligatoire",
                                               "lier " + N(g1) + " " + N(b2) + " obligatoire",
                                               "lier " + N(g1) + " " + N(a1) + " obligatoire"}));
  Journal.clear();
  // Without the links argument no link is requested, although parts of other partitions exist.
  Partie(a, u"A2");
  EXPECT_TRUE(Journal.empty());
}

TEST_F(Partition, SupprimerLaDernierePartieSupprimeSaPartition) {
  const uint32_t a = Partition_(u"A"), b = Partition_(u"B"), c = Partition_(u"C");
  const uint32_t a1 = Partie(a, u"A1");
  const uint32_t b1 = Partie(b, u"B1"), b2 = Partie(b, u"B2");
  Partie(c, u"C1");
  // Creating parts has already coloured the class with no explicit call: A, B and C hold 0x800080,
  // 0xFFFF80 and 0x800080. Once A is gone, B and C must swap colours, which shows a real
  // recolouring.
  EXPECT_EQ(Couleur(c), 0x800080);
  TypeRelationPartiesDeClasse r{.NumeroPartie1 = a1, .NumeroPartie2 = b1};
  Base->XiRelationPartiesDeClasse()->CreerArticle(r);
  // The same link is stored again in the other direction, so two records name a1, once on each
  // side. Deleting a1 must find both, hence "liens supprimés 2".
  std::swap(r.NumeroPartie1, r.NumeroPartie2);
  Base->XiRelationPartiesDeClasse()->CreerArticle(r);
  Journal.clear();
  // a1 is the only part of A, so its partition goes with it; b1 leaves b2 behind, so B stays.
  P->SupprimerTableau(std::vector<uint32_t>{a1, b1}, {}, {}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Base->XiPartition()->ArticleExiste(a));
  EXPECT_TRUE(Base->XiPartition()->ArticleExiste(b));
  EXPECT_TRUE(Base->XiPartieDeClasse()->ArticleExiste(b2));
  // The class recoloured without A: B then C.
  EXPECT_EQ(Couleur(b), 0x800080);
  EXPECT_EQ(Couleur(c), 0xFFFF80);
  // The make-room updates suspended around the array, and again around
  // each part's courses.
  EXPECT_EQ(Journal, (std::vector<std::string>{"faire place verrouillé", "faire place verrouillé",
                                               "faire place déverrouillé", "liens supprimés 2",
                                               "faire place verrouillé", "faire place déverrouillé",
                                               "faire place déverrouillé"}));
  // Deleting a partition deletes its parts.
  S->Supprimer(b, {}, {});
  EXPECT_FALSE(Base->XiPartition()->ArticleExiste(b));
  EXPECT_FALSE(Base->XiPartieDeClasse()->ArticleExiste(b2));
}

// A modification mark names the part and its service is not registered: the
// deletion is undone, links and locks as before.
TEST_F(Partition, EchecDeLaCascadeLaisseLaBaseEtLesVerrous) {
  const uint32_t a = Partition_(u"A"), b = Partition_(u"B");
  const uint32_t a1 = Partie(a, u"A1"), b1 = Partie(b, u"B1");
  TypeRelationPartiesDeClasse r{.NumeroPartie1 = a1, .NumeroPartie2 = b1};
  Base->XiRelationPartiesDeClasse()->CreerArticle(r);
  TypeModificationRessource x;
  Base->XiModificationRessource()->ValeursParDefaut(x);
  x.GenreRessourceEx = PartieEx;
  // This mark alone makes the cascade fail, and it does so late: the journal below shows the links
  // already deleted by then, so there is something to undo.
  x.NumeroRessource = a1;
  Base->XiModificationRessource()->CreerArticle(x);
  const TypeDomaine LVerrous = TypeDomaine::DepuisValeur(0b110);
  // A value set on purpose, so that the comparison at the end can tell locks put back from locks
  // left empty.
  Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrous);
  Journal.clear();
  // The array call replaces the element's reason with a general message. The same deletion made
  // alone, below, lets the reason through.
  const std::string LRefus =
      Refus([&] { P->SupprimerTableau(std::vector<uint32_t>{a1}, {}, {}, OOT_AnnulerSiErreur); });
  EXPECT_NE(LRefus.find("Erreur(s) lors de la suppression d'un tableau d'articles"),
            std::string::npos)
      << LRefus;
  // Alone, the element's own refusal.
  const std::string LSeul = Refus([&] { P->Supprimer(a1, {}, {}); });
  EXPECT_NE(LSeul.find("Service non recensé"), std::string::npos) << LSeul;
  EXPECT_TRUE(Base->XiPartieDeClasse()->ArticleExiste(a1));
  EXPECT_TRUE(Base->XiPartition()->ArticleExiste(a));
  // The double really deletes the link in each of the two attempts, so a count of 1 shows that
  // both deletions were undone.
  EXPECT_EQ(Base->XiRelationPartiesDeClasse()->NbArticles(), 1);
  EXPECT_EQ(Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
  // The journal is outside the base, so undone calls stay in it. The first five entries are the
  // array attempt, whose outer release comes even though the element failed; the last three are
  // the single attempt, which has no outer lock.
  EXPECT_EQ(Journal, (std::vector<std::string>{"faire place verrouillé", "faire place verrouillé",
                                               "faire place déverrouillé", "liens supprimés 1",
                                               "faire place déverrouillé", "faire place verrouillé",
                                               "faire place déverrouillé", "liens supprimés 1"}));
}

// The workbook's detachments let go of the part through their service;
// refused, the deletion is undone.
TEST_F(Partition, LesDetachementsLachentLaPartie) {
  essai_structure::TJournal LJournal;
  // Registered for this test alone, with a journal of its own, so the workbook calls do not mix
  // with those of the fixture's doubles.
  Inscrire(IServiceCahierDeTexte::IID,
           IPtr<IInterface>(static_cast<IServiceCahierDeTexte*>(
               Nouveau<essai_structure::TCahiersDeTextesEssai>(&*Base, &LJournal).get())));
  const uint32_t a = Partition_(u"A");
  const uint32_t a1 = Partie(a, u"A1"), a2 = Partie(a, u"A2");
  TypeRelationDetachementCDTRessource r;
  r.GenreRessource = TypeGenreRessource::PartieDivision;
  r.NumeroRessource = a1;
  const uint32_t d = Refs.Creer(Base->XiRelationDetachementCDTRessource(), r);
  // The exact text the double notes for the expected call: method, resource kind, part number. It
  // serves both to choose the call to refuse and to check the one accepted later, so it must match
  // to the character.
  const std::string LAppel = "CahierDeTexte.MAJDetachementSurSuppressionRessource " +
                             N(uint32_t(TypeGenreRessource::PartieDivision)) + " " + N(a1);
  LJournal.Echecs = {LAppel};
  EXPECT_EQ(Refus([&] { P->Supprimer(a1, {}, {}); }), "refusé par le double");
  EXPECT_TRUE(Base->XiPartieDeClasse()->ArticleExiste(a1));
  // The refusal must leave the detachment as well as the part.
  EXPECT_TRUE(Base->XiRelationDetachementCDTRessource()->ArticleExiste(d));
  LJournal.Echecs.clear();
  // Cleared together with the failures, so that the list checked below holds the calls of the
  // second attempt alone.
  LJournal.Appels.clear();
  P->Supprimer(a1, {}, {});
  EXPECT_EQ(LJournal.Appels, std::vector<std::string>{LAppel});
  EXPECT_FALSE(Base->XiPartieDeClasse()->ArticleExiste(a1));
  EXPECT_FALSE(Base->XiRelationDetachementCDTRessource()->ArticleExiste(d));
  // A part no detachment names reaches no workbook service.
  LJournal.Appels.clear();
  // a2 is now the last part of A, so this deletion also covers the case where the partition goes
  // too, still without a workbook call.
  P->Supprimer(a2, {}, {});
  EXPECT_TRUE(LJournal.Appels.empty());
}

}  // namespace essai_partition
}  // namespace tessaron
