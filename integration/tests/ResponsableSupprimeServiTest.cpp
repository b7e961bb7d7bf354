// A responsible's deletion over the built server program: a modifying user
// links a pupil to two responsibles and sends the first one an SMS, the
// administrator gives him a CAS login and, the modifying user being
// refused, deletes him while he still has the pupil; after a restart
// neither he, his link nor his CAS login is left, the SMS keeps its text
// and names without his number, and the other responsible keeps his link.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

using essai::Refus;
namespace essai_responsable_supprime_servi {
namespace {

using S = essai::TServeurLanceEssai;

TEST(ResponsableSupprimeServi, SupprimeAvecSonEleveSonLoginCASPartSesSMSRestent) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t e = 0, LParti = 0, LReste = 0, LSMS = 0;
  {
    essai::TClientBaseServie a(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    essai::TClientBaseServie m(LServeur);
    ASSERT_EQ(Refus([&] { m.Service<IServiceEleve>()->Creer(u"Quillard", u"Zoe", 39500, e); }),
              "(rien)");
    auto r = m.Service<IServiceResponsable>();
    ASSERT_EQ(Refus([&] { r->Creer(u"Quillard", u"Marc", u"3 rue des Lilas", 0, LParti); }),
              "(rien)");
    ASSERT_EQ(Refus([&] { r->Creer(u"Morel", u"Anne", u"8 avenue Foch", 0, LReste); }), "(rien)");
    TypeLoginChiffre LCAS;
    LCAS.SetEnClair(u"cas.quillard");
    ASSERT_EQ(Refus([&] { a.Service<IServiceResponsable>()->ModifierLoginCAS(LParti, LCAS); }),
              "(rien)");
    auto l = m.Service<IServiceRelationEleveResponsable>();
    uint32_t l1 = 0, l2 = 0;
    ASSERT_EQ(Refus([&] { l->Creer(e, LParti, 1, l1); }), "(rien)");
    ASSERT_EQ(Refus([&] { l->Creer(e, LReste, 2, l2); }), "(rien)");
    // The (number, kind) pairs travel as the kind, then the number: the
    // client's numbers here are Idents already (no table on this side).
    IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServiceSMSEnvoye>();
    const std::vector<TXiClientServeur_*> LSansTables(size_t(GI_PersonnelEntreprise) + 1, nullptr);
    for (auto [LNumero, LGenre] : {std::pair{u"ANumeroDestinataire", u"AGenreDestinataire"},
                                   std::pair{u"ANumeroCible", u"AGenreCible"}})
      DeclarerSerialisateurNumeroEtGenreArticle(
          &*LInfo, u"Creer", LNumero, int32_t(LSansTables.size()) - 1, LSansTables, LGenre);
    auto LEnvois = As<IServiceSMSEnvoye>(m.Client.Proxy(LInfo, 1, m.Liste));
    ASSERT_EQ(Refus([&] {
                LEnvois->Creer(u"", TDateTime(46279.5), GI_Eleve, u"QUILLARD Zoe", u"3A", e,
                               GI_Responsable, u"QUILLARD Marc", u"0601020304", LParti, u"", 0,
                               u"Réunion jeudi", PCV_NEBRIX, LSMS);
              }),
              "(rien)");
    EXPECT_NE(Refus([&] { r->Supprimer(LParti); }), "(rien)");
    EXPECT_EQ(Refus([&] { a.Service<IServiceResponsable>()->Supprimer(LParti); }), "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TXiResponsable* t = b->XiResponsable();
  EXPECT_EQ(t->GetNumeroParIdent(LParti), 0u);
  const uint32_t ne = b->XiEleve()->GetNumeroParIdent(e), nr = t->GetNumeroParIdent(LReste);
  ASSERT_NE(ne * nr, 0u);
  std::vector<uint32_t> LLiens;
  for (uint32_t k : b->XiRelationEleveResponsable()->ListerParEleve(ne))
    LLiens.push_back(b->XiRelationEleveResponsable()->Article(k).NumeroResponsable);
  EXPECT_EQ(LLiens, std::vector<uint32_t>{nr});
  for (uint32_t n : b->XiAuthentifiant()->GetNumerosArticles())
    EXPECT_NE(b->XiAuthentifiant()->Article(n).GenreAuthentifiant, GAut_CAS) << n;
  const uint32_t ns = b->XiSMSEnvoye()->GetNumeroParIdent(LSMS);
  ASSERT_NE(ns, 0u);
  const TypeSMSEnvoye& s = b->XiSMSEnvoye()->Article(ns);
  EXPECT_EQ(s.NumeroDestinataire, 0u);
  EXPECT_EQ(s.NomDestinataire, u"QUILLARD Marc");
  EXPECT_EQ(s.Texte, u"Réunion jeudi");
  EXPECT_EQ(s.NumeroCible, ne);
}

}  // namespace
}  // namespace essai_responsable_supprime_servi
}  // namespace tessaron
