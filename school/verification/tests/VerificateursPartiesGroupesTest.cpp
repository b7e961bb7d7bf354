// The class-part and group verifiers whose repairs go through several
// structure services: the links of a GAEV part, over a class with a GAEV
// partition and another one, the services recording doubles that write
// the tables as the real ones would. A call named in the journal's
// failures raises; "<name>.Sourd" makes a call change nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace essai_parties_groupes_verifies {

using essai_structure::TDouble;
using essai_structure::TJournal;

std::string Nu(uint32_t n) {
  return std::to_string(n);
}

class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
};

// Links written in both directions, as the service keeps them.
class TGestionPartiesEssai : public TDouble, public TNonApplicable_IServiceGestionParties {
 public:
  TS_CLASSE(TGestionPartiesEssai, TDouble)
  TS_INTERFACES(IServiceGestionParties)
  using TDouble::TDouble;
  void LierLesParties(uint32_t a, uint32_t b, bool o, bool f) override {
    J->Noter("Parties.Lier " + N(a) + " " + N(b) + (o ? " obligatoire" : "") + (f ? " forcé" : ""));
    if (J->Echecs.contains("Parties.Sourd")) return;
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      TXiRelationPartiesDeClasse* t = B->XiRelationPartiesDeClasse();
      TypeRelationPartiesDeClasse r;
      if (const uint32_t n = t->ChercherRelationParties(x, y); n != 0) {
        r = t->Article(n);
        r.Obligatoire = o;
        t->Modifier(n, r);
        continue;
      }
      r.NumeroPartie1 = x;
      r.NumeroPartie2 = y;
      r.Obligatoire = o;
      t->CreerArticle(r);
    }
  }
  void DelierLesParties(uint32_t a, uint32_t b) override {
    J->Noter("Parties.Delier " + N(a) + " " + N(b));
    if (J->Echecs.contains("Parties.Sourd")) return;
    TXiRelationPartiesDeClasse* t = B->XiRelationPartiesDeClasse();
    for (uint32_t n : {t->ChercherRelationParties(a, b), t->ChercherRelationParties(b, a)})
      if (n != 0) t->DoSupprimer(n);
  }
};

class TPartiesEssai : public TDouble, public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPartiesEssai, TDouble)
  TS_INTERFACES(IServicePartieDeClasse)
  using TDouble::TDouble;
  void Supprimer(uint32_t n, const TypesForcageDonneesBloquantesSR& f,
                 const TypeEnsembleStatut&) override {
    J->Noter("Partie.Supprimer " + N(n) + " " + N(f.Octets()[0]));
    B->XiPartieDeClasse()->DoSupprimer(n);
  }
};

// A class 6A with a GAEV partition (parts A1, A2) and another partition
// (parts B1, B2).
class VerificateursPartiesGroupes : public ::testing::Test {
 protected:
  VerificateursPartiesGroupes() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Inscrire<IServiceSubstitut, TSubstitutsEssai>();
    Inscrire<IServiceGestionParties, TGestionPartiesEssai>();
    Inscrire<IServicePartieDeClasse, TPartiesEssai>();
    TypeClasse k;
    B()->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"6A";
    C = Refs.Creer(B()->XiClasse(), k);
    const uint32_t LGaev = Partition(u"GAEV", true);
    const uint32_t LAutre = Partition(u"Langues", false);
    A1 = Partie(LGaev, u"A1");
    A2 = Partie(LGaev, u"A2");
    B1 = Partie(LAutre, u"B1");
    B2 = Partie(LAutre, u"B2");
  }
  ~VerificateursPartiesGroupes() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  template <class I, class S>
  void Inscrire() {
    essai_structure::InscrireDouble<I, S>(&Proxies, &*Base, &Journal);
  }
  TBaseXiSco* B() { return &*Base; }

  uint32_t Partition(const char16_t* ANom, bool AGaev) {
    TypePartition p;
    B()->XiPartition()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = C;
    p.Gaev = AGaev;
    return Refs.Creer(B()->XiPartition(), p);
  }
  uint32_t Partie(uint32_t APartition, const char16_t* ANom) {
    TypePartieDeClasse p;
    B()->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = C;
    p.NumeroPartition = APartition;
    return Refs.Creer(B()->XiPartieDeClasse(), p);
  }
  // One direction only: the verifier of links makes the other.
  void Lien(uint32_t a, uint32_t b, bool AObligatoire) {
    TypeRelationPartiesDeClasse r;
    r.NumeroPartie1 = a;
    r.NumeroPartie2 = b;
    r.Obligatoire = AObligatoire;
    B()->XiRelationPartiesDeClasse()->CreerArticle(r);
  }
  // Every part of 6A linked as the GAEV partition asks.
  void LiensCorrects() {
    for (uint32_t a : {A1, A2})
      for (uint32_t b : {B1, B2}) {
        Lien(a, b, true);
        Lien(b, a, true);
      }
  }
  bool Lie(uint32_t a, uint32_t b, bool AObligatoire) {
    const uint32_t n = B()->XiRelationPartiesDeClasse()->ChercherRelationParties(a, b);
    return n != 0 && B()->XiRelationPartiesDeClasse()->Article(n).Obligatoire == AObligatoire;
  }

  UString Passe(const char16_t* AVerificateur, bool ACorriger = true) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    const uint8_t o = (ACorriger ? COptVerifCorriger : 0) | COptVerifExplicite | COptVerifManuelle;
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(o), nullptr));
  }
  // The lock of the cancellations' update, taken and put back in pairs.
  void VerrousEquilibres() {
    EXPECT_EQ(Journal.De("Substitut.Verrouiller").size(),
              Journal.De("Substitut.Deverrouiller").size());
    EXPECT_FALSE(Journal.De("Substitut.Verrouiller").empty());
  }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  uint32_t C = 0, A1 = 0, A2 = 0, B1 = 0, B2 = 0;
};

bool Contient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

// --- The links of a GAEV part.

TEST_F(VerificateursPartiesGroupes, LiensGaevCorrectsRienASignaler) {
  LiensCorrects();
  EXPECT_EQ(Passe(u"TVerificateurPartieDeClasse"), u"");
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

// A1 linked to its sister, optionally to B1, not to B2: three lines, the
// sister first; the repair links B1 and B2 as mandatory, unlinks the
// sister, under the lock, and the part then passes.
TEST_F(VerificateursPartiesGroupes, LiensGaevReparesSousVerrou) {
  LiensCorrects();
  for (uint32_t n : B()->XiRelationPartiesDeClasse()->GetNumerosArticles()) {
    const TypeRelationPartiesDeClasse& r = B()->XiRelationPartiesDeClasse()->Article(n);
    if (r.NumeroPartie1 == A1 || r.NumeroPartie2 == A1)
      B()->XiRelationPartiesDeClasse()->DoSupprimer(n);
  }
  Lien(A1, A2, true);
  Lien(A1, B1, false);
  const UString LSignale = Passe(u"TVerificateurPartieDeClasse", false);
  EXPECT_TRUE(Contient(
      LSignale,
      u"Les parties A1 et A2 sont liées alors qu'elles appartiennent à la même partition GAEV.\r\n"
      u"La partie GAEV A1 n'est pas liée à la partie B2 qui n'apartient pas à la même "
      u"partition.\r\n"
      u"La partie GAEV A1 est liée à la partie B1 qui n'apartient pas à la même partition, mais "
      u"ce lien n'est pas obligatoire."))
      << VersUtf8(LSignale);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});

  const UString t = Passe(u"TVerificateurPartieDeClasse");
  EXPECT_TRUE(Contient(t, u"Correction des liens de parties pour la partie GAEVA1")) << VersUtf8(t);
  EXPECT_EQ(
      Journal.De("Parties."),
      (std::vector<std::string>{"Parties.Lier " + Nu(A1) + " " + Nu(B2) + " obligatoire forcé",
                                "Parties.Lier " + Nu(A1) + " " + Nu(B1) + " obligatoire forcé",
                                "Parties.Delier " + Nu(A1) + " " + Nu(A2)}));
  EXPECT_EQ(Journal.Appels.front(), "Substitut.Verrouiller");
  VerrousEquilibres();
  EXPECT_TRUE(Lie(A1, B1, true));
  EXPECT_TRUE(Lie(A1, B2, true));
  EXPECT_EQ(B()->XiRelationPartiesDeClasse()->ChercherRelationParties(A1, A2), 0u);
  EXPECT_TRUE(B()->XiPartieDeClasse()->ArticleExiste(A1));
  EXPECT_EQ(Passe(u"TVerificateurPartieDeClasse"), u"");
}

// A service that leaves the links as they were: the part goes at the
// second attempt, every blocking kind forced; a refusal that raises is
// reported and the lock still put back.
TEST_F(VerificateursPartiesGroupes, LiensGaevToujoursFauxSupprimeOuRefusSignale) {
  LiensCorrects();
  for (const bool LRefus : {false, true}) {
    SCOPED_TRACE(LRefus ? "refused" : "left as it was");
    Journal = {};
    const uint32_t LPartie = LRefus ? A2 : A1;
    for (uint32_t n : B()->XiRelationPartiesDeClasse()->GetNumerosArticles())
      if (B()->XiRelationPartiesDeClasse()->Article(n).NumeroPartie1 == LPartie &&
          B()->XiRelationPartiesDeClasse()->Article(n).NumeroPartie2 == B1)
        B()->XiRelationPartiesDeClasse()->DoSupprimer(n);
    Journal.Echecs.insert(LRefus
                              ? "Parties.Lier " + Nu(LPartie) + " " + Nu(B1) + " obligatoire forcé"
                              : std::string("Parties.Sourd"));
    const UString t = Passe(u"TVerificateurPartieDeClasse");
    VerrousEquilibres();
    if (LRefus) {
      EXPECT_TRUE(Contient(t, u"EXCEPTION SUR CORRECTION")) << VersUtf8(t);
      EXPECT_TRUE(B()->XiPartieDeClasse()->ArticleExiste(LPartie));
      EXPECT_EQ(Journal.De("Partie.Supprimer"), std::vector<std::string>{});
    } else {
      EXPECT_TRUE(Contient(t, u"Suppression de la PartieDeClasse numéro " + U(Nu(LPartie))))
          << VersUtf8(t);
      EXPECT_EQ(Journal.De("Partie.Supprimer"),
                std::vector<std::string>{"Partie.Supprimer " + Nu(LPartie) + " 127"});
      EXPECT_FALSE(B()->XiPartieDeClasse()->ArticleExiste(LPartie));
    }
  }
}

}  // namespace essai_parties_groupes_verifies
}  // namespace tessaron
