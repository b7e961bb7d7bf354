// The capture of a client's windows: the tokens that bind an answer to the
// request the server made, the bounds of an answer read from a peer, and the
// files written.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/CaptureFenetres.h"

namespace tessaron {
namespace {

class TContexteEssaiCap : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TContexteEssaiCap, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TContexteEssaiCap() : TObjetInterfacable(true) {}
  int32_t GetIdentConnexion() override { return Connexion; }
  int32_t Connexion = 0;
};

std::vector<uint8_t> OctetsCap(TOrdreReseau& AOrdre) {
  TMemoryStream f;
  AOrdre.SerialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  return f.Octets();
}

IPtr<TCommandeEnvoyerInfosFenetres> LireCap(const std::vector<uint8_t>& AOctets) {
  auto o = Nouveau<TCommandeEnvoyerInfosFenetres>(true);
  TMemoryStream f;
  f.Octets() = AOctets;
  f.SetPosition(0);
  o->DeserialiserParametres(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get());
  return o;
}

TypeInfosFenetre FenetreCap(uint32_t AHandle, TypeMethodeRecuperationInfosFenetre AMethode,
                            int32_t AFlags, std::vector<uint8_t> AContenu = {}) {
  TypeInfosFenetre f;
  f.Handle = AHandle;
  f.Titre = u"Emploi du temps";
  f.Classe = u"TFormPrincipal";
  f.Position = {1, 2, 300, 400};
  f.Methode = AMethode;
  f.FlagsEx = AFlags;
  f.Contenu = std::move(AContenu);
  return f;
}

TEST(CaptureFenetres, SeulLeJetonEnAttenteDeSaConnexionAppelleUneFois) {
  TDemandesCapturesFenetres& d = TDemandesCapturesFenetres::Instance();
  auto LContexte = Nouveau<TContexteEssaiCap>();
  TInscriptionExtensions LInscription(IGestionUtilisateurConnecte::IID, LContexte);
  int LAppels = 0;
  const int LProprietaire = 0;
  const uint64_t LJeton =
      d.Emettre(7, &LProprietaire, [&](const TCommandeEnvoyerInfosFenetres&) { ++LAppels; });
  const uint64_t LAutre =
      d.Emettre(7, &LProprietaire, [&](const TCommandeEnvoyerInfosFenetres&) { ++LAppels; });
  EXPECT_NE(LJeton, 0u);
  EXPECT_NE(LJeton, LAutre);
  struct TCas {
    const char* Nom;
    int32_t Connexion;
    uint64_t Jeton;
    int Appels;
  };
  const TCas LCas[] = {
      {"une autre connexion", 8, LJeton, 0},
      {"un jeton inconnu", 7, LJeton ^ 1, 0},
      {"le bon", 7, LJeton, 1},
      {"le même une seconde fois", 7, LJeton, 1},
  };
  for (const TCas& c : LCas) {
    auto o = Nouveau<TCommandeEnvoyerInfosFenetres>(true);
    o->FReponse = c.Jeton;
    LContexte->Connexion = c.Connexion;
    IPtr<IResultat> r;
    o->Executer(r);
    EXPECT_EQ(LAppels, c.Appels) << c.Nom;
  }
  // Expired: the other token calls nothing any more.
  d.Expirer(&LProprietaire);
  EXPECT_FALSE(d.Repondre(7, LAutre, *Nouveau<TCommandeEnvoyerInfosFenetres>(true)));
  EXPECT_EQ(LAppels, 1);
}

TEST(CaptureFenetres, LAllerRetourEtLesBornesDUneReponse) {
  auto o = Nouveau<TCommandeEnvoyerInfosFenetres>(true);
  o->FReponse = 0x0102030405060708ull;
  o->FIconifiee = true;
  o->FFenetres = {FenetreCap(0xAB12, MRIF_GetDCEx, 2, {'B', 'M', 1}), FenetreCap(5, MRIF_GetDC, 0)};
  const std::vector<uint8_t> LOctets = OctetsCap(*o);
  EXPECT_EQ(std::vector<uint8_t>(LOctets.begin(), LOctets.begin() + 9),
            (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1, 1}));
  auto LLue = LireCap(LOctets);
  EXPECT_EQ(LLue->FReponse, o->FReponse);
  ASSERT_EQ(LLue->FFenetres.size(), 2u);
  EXPECT_EQ(LLue->FFenetres[0].Titre, u"Emploi du temps");
  EXPECT_EQ(LLue->FFenetres[0].Contenu, (std::vector<uint8_t>{'B', 'M', 1}));
  EXPECT_EQ(LLue->FFenetres[1].Position.Bottom, 400);

  // Offsets in the bytes of one window after the 13-byte head.
  auto Modifie = [&](std::vector<uint8_t> v, size_t APosition, std::vector<uint8_t> AOctets) {
    std::copy(AOctets.begin(), AOctets.end(), v.begin() + static_cast<std::ptrdiff_t>(APosition));
    return v;
  };
  const size_t LTitre = 13 + 4;
  const size_t LContenu = 13 + 4 + 4 + 15 + 4 + 14 + 16 + 1 + 4;
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  const TCas LCas[] = {
      {"257 fenêtres", Modifie(LOctets, 9, {1, 1, 0, 0})},
      {"un nombre négatif", Modifie(LOctets, 9, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"plus de fenêtres que d'octets", Modifie(LOctets, 9, {200, 0, 0, 0})},
      {"un titre au-delà de ce qui est reçu", Modifie(LOctets, LTitre, {0xFF, 0xFF, 0, 0})},
      {"un titre trop long", Modifie(LOctets, LTitre, {0x01, 0x04, 0, 0})},
      {"un contenu trop grand", Modifie(LOctets, LContenu, {0, 0, 0, 0x7F})},
      {"un contenu négatif", Modifie(LOctets, LContenu, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"une méthode 3", Modifie(LOctets, LContenu - 5, {3})},
      {"tronqué", std::vector<uint8_t>(LOctets.begin(), LOctets.end() - 3)},
  };
  for (const TCas& c : LCas) EXPECT_THROW(LireCap(c.Octets), EReadError) << c.Nom;
}

class CaptureFenetresFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/essai-XXXXXX";
    ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
    Dossier = LModele;
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  std::string Lire(const std::string& ANom) const {
    std::ifstream f(Dossier + "/captures/" + ANom, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }
  static mode_t Mode(const std::string& AChemin) {
    struct stat s {};
    ::stat(AChemin.c_str(), &s);
    return s.st_mode & 07777;
  }
  std::string Dossier;
};

TEST_F(CaptureFenetresFichiers, ImagesEtInfos) {
  auto o = Nouveau<TCommandeEnvoyerInfosFenetres>(true);
  o->FIconifiee = true;
  o->FFenetres = {FenetreCap(0xAB12, MRIF_GetDCEx, 2, {'B', 'M'}),
                  FenetreCap(0x1F, MRIF_PrintWindow, 0, {'x'}), FenetreCap(0x0C, MRIF_GetDC, 0)};
  EnregistrerCaptures(*o, DepuisUtf8(Dossier + "/captures"));
  EXPECT_EQ(Lire("AB12_GetDCEx_2.jpg"), "BM");
  EXPECT_EQ(Lire("1F_PrintWindow.jpg"), "x");
  EXPECT_EQ(Lire("C_GetDC.jpg"), "");
  EXPECT_EQ(Lire("Infos.txt"),
            "\xEF\xBB\xBFL'application MALVERO Client est iconifiée !!!\r\n"
            "Handle : AB12 Titre : \"Emploi du temps\" Classe : \"TFormPrincipal\" Position : "
            "(1,2)-(300,400), \r\n"
            "Handle : 1F Titre : \"Emploi du temps\" Classe : \"TFormPrincipal\" Position : "
            "(1,2)-(300,400), \r\n"
            "Handle : C Titre : \"Emploi du temps\" Classe : \"TFormPrincipal\" Position : "
            "(1,2)-(300,400), \r\n");
  EXPECT_EQ(Mode(Dossier + "/captures"), 0700u);
  EXPECT_EQ(Mode(Dossier + "/captures/Infos.txt"), 0600u);
  EXPECT_EQ(Mode(Dossier + "/captures/AB12_GetDCEx_2.jpg"), 0600u);
}

TEST_F(CaptureFenetresFichiers, SansFenetreNiIconeUnInfosVide) {
  // This process has no window: its answer lists none, closing closes nothing.
  auto d = Nouveau<TCommandeCapturerFenetres>(true);
  auto o = Nouveau<TCommandeEnvoyerInfosFenetres>(nullptr, *d);
  EXPECT_TRUE(o->FFenetres.empty());
  EXPECT_FALSE(FermerFenetresProcessus());
  EXPECT_FALSE(FermerFenetresEtSaisies());
  EnregistrerCaptures(*o, DepuisUtf8(Dossier + "/captures"));
  EXPECT_EQ(Lire("Infos.txt"), "");
}

}  // namespace
}  // namespace tessaron
