// The data server's network parameters in the settings file.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "service/administration/StockageParametresConnexionServeur.h"

namespace tessaron {
namespace {

class StockageConnexion : public essai::DossierEssai {
 protected:
  IPtr<TPersistanceParametresApplicatif> Parametres(const std::string& AContenu = {}) {
    if (!AContenu.empty()) Ecrire("config.xcfg", AContenu);
    return Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
  }
  static std::string Document(const std::string& AElement) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>" + AElement + "</ROOT>";
  }
  TypeParametresConnexionServeur FDepart{true, false, u"55200", u"49500", u"0.0.0.0", {}};
};

TEST_F(StockageConnexion, LectureDesTextes) {
  struct Cas {
    const char* Enfants;
    TypeParametresConnexionServeur Attendu;
  };
  const TypeParametresConnexionServeur d = FDepart;
  for (const Cas& c : std::initializer_list<Cas>{
           {"", d},
           {"<DeconnexionClientsTcpMorts>TRUE</DeconnexionClientsTcpMorts><ActivationUDP>FALSE</"
            "ActivationUDP>",
            {false, true, d.PortUDP, d.PortTCP, d.AdresseEcoute, {}}},
           {"<DeconnexionClientsTcpMorts>true</DeconnexionClientsTcpMorts><ActivationUDP>false</"
            "ActivationUDP>",
            {true, false, d.PortUDP, d.PortTCP, d.AdresseEcoute, {}}},
           {"<ActivationUDP/><DeconnexionClientsTcpMorts/>",
            {false, true, d.PortUDP, d.PortTCP, d.AdresseEcoute, {}}},
           {"<PortTCP></PortTCP><PortUDP>1234</PortUDP><AdresseEcoute>127.0.0.1</AdresseEcoute>",
            {d.DeconnexionClientsTcpMorts, d.ActivationUDP, u"1234", d.PortTCP, u"127.0.0.1", {}}},
           {"<PortTCP>http<Inconnu/>-alt</PortTCP>",
            {d.DeconnexionClientsTcpMorts,
             d.ActivationUDP,
             d.PortUDP,
             u"http-alt",
             d.AdresseEcoute,
             {}}},
       }) {
    auto s = Nouveau<TStockageParametresConnexionServeur>(
        Parametres(Document(std::string("<ParametresConnexionServeur VERSION=\"1\">") + c.Enfants +
                            "</ParametresConnexionServeur>")));
    TypeParametresConnexionServeur v = FDepart;
    s->Charger(v);
    EXPECT_EQ(v, c.Attendu) << c.Enfants;
  }
  // No element at all, or an unreadable file (set aside): the values stay.
  for (const char* f : {"<?xml version=\"1.0\"?><ROOT/>", "<ROOT><ParametresConnexionServeur>"}) {
    TypeParametresConnexionServeur v = FDepart;
    Nouveau<TStockageParametresConnexionServeur>(Parametres(f))->Charger(v);
    EXPECT_EQ(v, FDepart) << f;
  }
}

TEST_F(StockageConnexion, SauverDeuxFoisLaisseUnElementDeCinqEnfants) {
  auto p = Parametres(
      Document("<ParametresConnexionServeur><Vieux/></ParametresConnexionServeur><AUTRE/>"));
  auto s = Nouveau<TStockageParametresConnexionServeur>(p);
  s->Sauver(FDepart);
  TypeParametresConnexionServeur LNouveau{false, true, u"1", u"2", u"::1", {}};
  s->Sauver(LNouveau);
  const std::string t = Lire("config.xcfg");
  size_t LNombre = 0;
  for (size_t i = t.find("<ParametresConnexionServeur"); i != std::string::npos;
       i = t.find("<ParametresConnexionServeur", i + 1))
    ++LNombre;
  EXPECT_EQ(LNombre, 1u) << t;
  EXPECT_NE(
      t.find("<ParametresConnexionServeur VERSION=\"1\"><DeconnexionClientsTcpMorts>false"
             "</DeconnexionClientsTcpMorts><ActivationUDP>true</ActivationUDP><PortUDP>1</PortUDP>"
             "<PortTCP>2</PortTCP><AdresseEcoute>::1</AdresseEcoute></ParametresConnexionServeur>"),
      std::string::npos)
      << t;
  EXPECT_EQ(t.find("<Vieux"), std::string::npos);
  EXPECT_NE(t.find("<AUTRE"), std::string::npos);
  // Read back by another settings object.
  TypeParametresConnexionServeur v = FDepart;
  Nouveau<TStockageParametresConnexionServeur>(Parametres())->Charger(v);
  EXPECT_EQ(v, LNouveau);
}

// The receiving guard: unsigned decimal numbers; a wrong one is named in the
// error, the other values read all the same; written back only when set.
TEST_F(StockageConnexion, LaGardeDeReceptionSeLitEtSEcritEnNombres) {
  struct Cas {
    const char* Enfants;
    TypeGardeReception Attendue;
    const char* Erreur;  // none: read
  };
  const TypeGardeReception d;
  for (const Cas& c : std::initializer_list<Cas>{
           {"<OctetsEnAttenteMax>1000</OctetsEnAttenteMax><DelaiTramePartielle>5"
            "</DelaiTramePartielle><DelaiIdentification>0</DelaiIdentification>"
            "<DelaiTramePartielleLogue>0060</DelaiTramePartielleLogue>",
            {1000, 5, 0, 60},
            nullptr},
           {"<DelaiTramePartielle>-1</DelaiTramePartielle><DelaiIdentification>7"
            "</DelaiIdentification>",
            {d.OctetsEnAttenteMax, d.DelaiTramePartielle, 7, d.DelaiTramePartielleLogue},
            "Réglage DelaiTramePartielle de ParametresConnexionServeur invalide : « -1 » n'est "
            "pas un nombre entier positif"},
           {"<DelaiIdentification>4294967296</DelaiIdentification><OctetsEnAttenteMax/>", d,
            "Réglage OctetsEnAttenteMax de ParametresConnexionServeur invalide : «  » n'est pas "
            "un nombre entier positif"},
       }) {
    auto s = Nouveau<TStockageParametresConnexionServeur>(
        Parametres(Document(std::string("<ParametresConnexionServeur><PortTCP>7</PortTCP>") +
                            c.Enfants + "</ParametresConnexionServeur>")));
    TypeParametresConnexionServeur v = FDepart;
    std::string LErreur;
    try {
      s->Charger(v);
    } catch (const EConvertError& e) {
      LErreur = VersUtf8(e.Message());
    }
    EXPECT_EQ(LErreur, c.Erreur ? c.Erreur : "") << c.Enfants;
    EXPECT_EQ(v.Garde, c.Attendue) << c.Enfants;
    EXPECT_EQ(v.PortTCP, u"7") << c.Enfants;
  }
  auto s = Nouveau<TStockageParametresConnexionServeur>(Parametres(Document("")));
  TypeParametresConnexionServeur LEcrits = FDepart;
  LEcrits.Garde.DelaiTramePartielle = 9;
  LEcrits.Garde.DelaiTramePartielleLogue = 90;
  s->Sauver(LEcrits);
  const std::string t = Lire("config.xcfg");
  EXPECT_NE(t.find("<DelaiTramePartielle>9</DelaiTramePartielle>"), std::string::npos) << t;
  EXPECT_NE(t.find("<DelaiTramePartielleLogue>90</DelaiTramePartielleLogue>"), std::string::npos)
      << t;
  EXPECT_EQ(t.find("<DelaiIdentification>"), std::string::npos) << t;
  TypeParametresConnexionServeur v;
  Nouveau<TStockageParametresConnexionServeur>(Parametres())->Charger(v);
  EXPECT_EQ(v, LEcrits);
}

// A settings file that cannot be written.
class TParametresNonEnregistrables : public TPersistanceParametresApplicatif {
 public:
  using TPersistanceParametresApplicatif::TPersistanceParametresApplicatif;
  bool Enregistrer() override { return false; }
};

TEST_F(StockageConnexion, EchecDEcritureSignale) {
  auto s = Nouveau<TStockageParametresConnexionServeur>(
      Nouveau<TParametresNonEnregistrables>(CheminU("config.xcfg")));
  EXPECT_THROW(s->Sauver(FDepart), EWriteError);
}

}  // namespace
}  // namespace tessaron
