// The users base administered over the wire, on the built program: the
// supervisor's client, on the users base's interlocutor, creates a user and
// a consultation group, assigns the user on the server's data server and
// gives him a password, and receives the change order of each; the user
// then logs in for consultation only, and after a restart the users file
// holds all of it. A creation run as a simulation is told to nobody.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "integration/tests/AnnexesEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "network/ClientProtocole.h"
#include "network/OrdresBaseUtilisateurs.h"
#include "network/TraitementOrdreReseau.h"
#include "server/ServiceBasePubliee.h"
#include "service/base/IntfGestionUtilisateurs.h"
#include "service/base/IntfGroupesUtilisateurs.h"

namespace tessaron {
namespace essai_base_utilisateurs_servie {
namespace {

using essai::TServeurLanceEssai;

inline constexpr uint32_t KInterlocuteurBaseUtilisateurs = 8;

std::unique_ptr<TClientProtocole> Connecter(TServeurLanceEssai& AServeur, const UString& ALogin,
                                            const char16_t* AMotDePasse, uint8_t AStatut) {
  return std::make_unique<essai::TClientConnecte>(AServeur, ALogin, AMotDePasse, u"poste", AStatut);
}

// The users-base change orders pushed to AClient until AAttendus are all
// received (or 10 s pass without an order): each as its table's name, its
// kind and the changed record's Ident, in the order received.
using TChangement = std::pair<std::u16string, std::pair<int, uint32_t>>;
std::vector<TChangement> ChangementsRecus(TClientProtocole& AClient,
                                          const std::set<TChangement>& AAttendus) {
  std::vector<TChangement> r;
  std::set<TChangement> LVus;
  std::vector<uint8_t> p;
  while (LVus.size() < AAttendus.size() && AClient.Attendre(CM_ENVOYER_OrdreReseau, p, 10000)) {
    TypeEnteteEnvoiOrdre e;
    if (!LireEnteteEnvoiOrdre(p.data(), static_cast<uint32_t>(p.size()), e)) continue;
    bool LAttente = true;
    IPtr<TOrdreReseau> o;
    try {
      o = LireOrdreRequete(p.data() + KTailleEnteteEnvoiOrdre, e.Taille, e.NomOrdre.Texte(),
                           nullptr, LAttente);
    } catch (const Exception&) {
      continue;
    }
    auto* m = dynamic_cast<TOrdreModificationBaseUtilisateurs*>(o.get());
    if (!m) continue;
    TChangement c{std::u16string(m->NomTable()), {static_cast<int>(m->Genre()), m->Numero()}};
    if (AAttendus.count(c)) LVus.insert(c);
    r.push_back(std::move(c));
  }
  return r;
}

TEST(BaseUtilisateursServie, LeSuperviseurAdministreLaBaseDesUtilisateurs) {
  TServeurLanceEssai s{essai::ProgrammeServeur()};
  const UString LSuperviseur = s.DefinirMotDePasseSuperviseur(u"Super-2026");
  ASSERT_TRUE(s.Demarrer()) << s.Sortie();

  uint32_t LUtilisateur = 0, LGroupe = 0, LAffectation = 0;
  {
    std::unique_ptr<TClientProtocole> c, LTemoin;
    ASSERT_NO_THROW(c = Connecter(s, LSuperviseur, u"Super-2026", DemandeModif)) << s.Sortie();
    // A second administrator's session, which only listens.
    ASSERT_NO_THROW(LTemoin = Connecter(s, LSuperviseur, u"Super-2026", DemandeAutomatique));
    const TGUID LListe = c->Service<IServiceBasePubliee>(KInterlocuteurBaseUtilisateurs)
                             ->IdentifiantReseauBasePubliee();
    auto LUtilisateurs = c->Service<IServiceUtilisateur>(KInterlocuteurBaseUtilisateurs, LListe);
    auto LGroupes = c->Service<IServiceGroupeUtilisateurs>(KInterlocuteurBaseUtilisateurs, LListe);
    auto LAffectations =
        c->Service<IServiceAffectationUtilisateur>(KInterlocuteurBaseUtilisateurs, LListe);
    {
      // A group created as a simulation is rolled back: no order for it.
      IPtr<IProxyServiceInvocable> LProxy =
          c->Proxy(InfoServiceInvocable<IServiceGroupeUtilisateurs>(),
                   KInterlocuteurBaseUtilisateurs, LListe);
      IPtr<essai::TAnnexesEssai> LAnnexes = Nouveau<essai::TAnnexesEssai>();
      LAnnexes->Texte = "SIMULATION";
      LProxy->GetInvocateurService()->SetGestionDonneesAnnexes(
          IPtr<IGestionDonneesAnnexes>(LAnnexes.get()));
      uint32_t LSimule = 0;
      As<IServiceGroupeUtilisateurs>(LProxy)->Creer(GA_Consult, u"Simulé",
                                                    TypeConnexionAutoriseeGenreClientMetier(),
                                                    TypeDroitsGenreClientMetier(), LSimule);
      ASSERT_NE(LSimule, 0u);
    }
    TypeLoginChiffre LLogin;
    LLogin.SetEnClair(u"jeanne");
    LUtilisateurs->Creer(u"Mme", u"Lebrun", u"Jeanne", LLogin, GU_Standard, LUtilisateur);
    ASSERT_NE(LUtilisateur, 0u);
    TypeConnexionAutoriseeGenreClientMetier LConnexion;
    LConnexion[GCM_KIV] = true;
    LGroupes->Creer(GA_Consult, u"Lecteurs", LConnexion, TypeDroitsGenreClientMetier(), LGroupe);
    ASSERT_NE(LGroupe, 0u);
    // The numbers a client holds are the records' Idents.
    LAffectations->Creer(s.ServeurDonnees, LUtilisateur, LGroupe, LAffectation);
    ASSERT_NE(LAffectation, 0u);
    TypeMotDePasseChiffre LMotDePasse;
    LMotDePasse.SetEnClair(u"Jeanne-2026");
    LUtilisateurs->ModifierMotDePasse(LUtilisateur, LMotDePasse);
    // The other administrator's client is told of each change (the
    // client's calls would pass over the orders pushed to it meanwhile).
    const std::set<TChangement> LAttendus = {
        {u"Utilisateur", {GM_Creation, LUtilisateur}},
        {u"Utilisateur", {GM_Modification, LUtilisateur}},
        {u"GroupeUtilisateurs", {GM_Creation, LGroupe}},
        {u"AffectationUtilisateur", {GM_Creation, LAffectation}},
    };
    // Exactly these: the simulated group's came first and would be among them.
    const std::vector<TChangement> LRecus = ChangementsRecus(*LTemoin, LAttendus);
    EXPECT_EQ(std::set<TChangement>(LRecus.begin(), LRecus.end()), LAttendus);
    LTemoin->Deconnecter();
    c->Deconnecter();
  }

  // Her group reads only: asking to modify is refused, the automatic
  // request gets consultation.
  EXPECT_THROW(Connecter(s, u"jeanne", u"Jeanne-2026", DemandeModif), Exception);
  std::unique_ptr<TClientProtocole> LJeanne;
  ASSERT_NO_THROW(LJeanne = Connecter(s, u"jeanne", u"Jeanne-2026", DemandeAutomatique));
  LJeanne->Deconnecter();
  LJeanne.reset();
  EXPECT_EQ(s.Arreter(), 0) << s.Sortie();

  // After the stop, the users file holds them.
  s.AvecBaseUtilisateurs([&](TGestionBaseUtilisateurs& g) {
    TBaseXiUTI* b = g.GetBaseUtilisateurs();
    const uint32_t u = b->Utilisateurs()->GetUtilisateurParLoginEnClair(u"jeanne");
    ASSERT_NE(u, 0u);
    EXPECT_EQ(b->Utilisateurs()->Article(u).Nom, u"Lebrun");
    EXPECT_EQ(b->Utilisateurs()->Article(u).MotDePasse.GetEnClair(), u"Jeanne-2026");
    EXPECT_EQ(b->Groupes()->GetGroupeParNom(u"Simulé"), 0u);
    const uint32_t g2 = b->Groupes()->GetGroupeParNom(u"Lecteurs");
    ASSERT_NE(g2, 0u);
    EXPECT_EQ(b->Groupes()->Article(g2).Autorisations, GA_Consult);
    EXPECT_EQ(b->Affectations()->GetGroupeUtilisateur(u, s.ServeurDonnees), g2);
  });
}

}  // namespace
}  // namespace essai_base_utilisateurs_servie
}  // namespace tessaron
