// Stream transfers: the five orders' bytes and their refusals, the manager's
// downloads and uploads through handlers of the tests' own (run by calling
// the orders, as the data server would), the connection checks and the
// caps on every count a client sends.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/XMLUtils.h"
#include "protocol/TransfertFlux.h"

namespace tessaron {
namespace transfert_flux_test {

// A description of the tests: the kind of stream it names.
class TInfosFluxEssai : public TInfosFlux {
 public:
  TS_CLASSE(TInfosFluxEssai, TInfosFlux)
  explicit TInfosFluxEssai(bool ALiberer, bool ASansCompression = false, int32_t AGenre = 1)
      : TInfosFlux(ALiberer, ASansCompression), Genre(AGenre) {}
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override {
    TInfosFlux::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireLongInt(Genre);
  }
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override {
    TInfosFlux::Deserialiser(AFormatter, AFormat);
    AFormatter->LireLongInt(Genre);
  }
  int32_t Genre;
};
TS_DECLARER_CLASSE_SERIALISABLE(TInfosFluxEssai);

IPtr<TInfosFluxEssai> Infos(bool ASansCompression = false, int32_t AGenre = 1) {
  return Nouveau<TInfosFluxEssai>(true, ASansCompression, AGenre);
}

// Produces FContenu, keeps what it exploits, and logs every call.
class TGestionEssai : public TGestionFlux {
 public:
  TS_CLASSE(TGestionEssai, TGestionFlux)
  explicit TGestionEssai(int32_t AGenre, UString ANom = u"G")
      : FGenre(AGenre), FNom(std::move(ANom)) {}
  UString GetNom() override { return FNom; }
  bool PeutTraiter(TInfosFlux* AInfos, TypeTraitementFlux) override {
    auto* i = dynamic_cast<TInfosFluxEssai*>(AInfos);
    return i && i->Genre == FGenre;
  }
  void SignalerFinTransfert(int32_t AClient, TInfosFlux*, int64_t AOctets, TDateTime) override {
    FJournal.push_back("fin " + std::to_string(AClient) + " " + std::to_string(AOctets));
  }
  void Produire(TInfosFlux*, TStream* AFlux, IPtr<TInfosFlux>& AProduit) override {
    FJournal.push_back(VersUtf8(FNom) + " produire");
    for (size_t p = 0; p < FContenu.size(); p += 100000)
      AFlux->WriteBuffer(FContenu.data() + p,
                         static_cast<int64_t>(std::min<size_t>(100000, FContenu.size() - p)));
    AProduit = Infos(false, 99);
  }
  void ApresProduction(int32_t, TInfosFlux*) override { FJournal.push_back("apres production"); }
  IPtr<TInfosFlux> Exploiter(int32_t, TInfosFlux*, TStream* AFlux) override {
    FJournal.push_back("exploiter");
    FRecu.clear();
    uint8_t t[70000];
    for (int64_t n; (n = AFlux->Read(t, sizeof(t))) > 0;) FRecu.insert(FRecu.end(), t, t + n);
    return Infos(false, 42);
  }
  void ApresExploitation(int32_t, TInfosFlux*) override {
    FJournal.push_back("apres exploitation");
  }

  int32_t FGenre;
  UString FNom;
  std::vector<uint8_t> FContenu;
  std::vector<uint8_t> FRecu;
  std::vector<std::string> FJournal;
};

class TGestionStatistiques : public TGestionEssai, public virtual IStatistiquesFlux {
 public:
  TS_CLASSE(TGestionStatistiques, TGestionEssai)
  TS_INTERFACES(IStatistiquesFlux)
  using TGestionEssai::TGestionEssai;
  void EcrireStatistiques(const TNoeudXML& AElement) override {
    AjouterElementXmlEntier(AElement, u"Nombre", 3);
  }
};

// A pseudo-random block of 16 KiB repeated, each copy numbered: compressible,
// and a piece misplaced anywhere shows.
std::vector<uint8_t> Contenu(size_t ATaille) {
  std::vector<uint8_t> LBloc(16384);
  uint32_t x = 12345;
  for (uint8_t& o : LBloc) o = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 24);
  std::vector<uint8_t> r(ATaille);
  for (size_t p = 0, n = 0; p < ATaille; p += LBloc.size(), ++n) {
    const size_t LTaille = std::min(LBloc.size(), ATaille - p);
    std::memcpy(r.data() + p, LBloc.data(), LTaille);
    std::memcpy(r.data() + p, &n, std::min(sizeof(n), LTaille));
  }
  return r;
}

std::vector<uint8_t> Compresser(const std::vector<uint8_t>& AOctets) {
  uLongf n = compressBound(AOctets.size());
  std::vector<uint8_t> r(n);
  EXPECT_EQ(compress2(r.data(), &n, AOctets.data(), AOctets.size(), Z_DEFAULT_COMPRESSION), Z_OK);
  r.resize(n);
  return r;
}

std::vector<uint8_t> Decompresser(const std::vector<uint8_t>& AOctets, size_t ATaille) {
  std::vector<uint8_t> r(ATaille);
  uLongf n = ATaille;
  EXPECT_EQ(uncompress(r.data(), &n, AOctets.data(), AOctets.size()), Z_OK);
  r.resize(n);
  return r;
}

template <class T>
std::string Message(T&& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  }
  return "aucune erreur";
}

constexpr int32_t KClient = 7;
constexpr int32_t KAutre = 8;

class TransfertFlux : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FServeur.AjouterClientConnecte({KClient, 0, 0, 0}, TypeVersion{3, 1, 4});
    FServeur.AjouterClientConnecte({KAutre, 0, 0, 0}, TypeVersion{2});
    FGestionnaire = Nouveau<TGestionnaireTransfertFluxServeur>(FServeur);
    FGestionnaire->SetHorloge([this] { return FMaintenant; });
    FGestion = Nouveau<TGestionStatistiques>(1, u"Principal");
    FGestionnaire->AjouterGestionFlux(FGestion);
    FGestionnaire->SetDossierReception(CheminU());
    FInscription.Ajouter(IGestionnaireTransfertFluxServeur::IID, FGestionnaire);
  }
  void TearDown() override {
    FInscription.Retirer();
    FGestionnaire = nullptr;
    DossierEssai::TearDown();
  }

  // The files of uploads waiting.
  size_t FichiersReception() const {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(Chemin()))
      if (e.path().filename().string().starts_with("flx")) ++n;
    return n;
  }

  // Runs an order as received from AClient.
  template <class T>
  IPtr<T> Executer(IPtr<T> AOrdre, int32_t AClient = KClient) {
    AOrdre->SetIdentConnexion(AClient);
    IPtr<IResultat> r;
    AOrdre->Executer(r);
    return AOrdre;
  }
  uint32_t OuvrirTelechargement(bool ASansCompression, int64_t* ATaille = nullptr) {
    auto c = Nouveau<TCommandeDemanderInfosFlux>(true);
    c->InfosFlux = Infos(ASansCompression);
    Executer(c);
    if (ATaille) *ATaille = c->Taille;
    return c->NumeroTransfert;
  }
  std::vector<uint8_t> Piece(uint32_t ANumero, uint32_t APosition, uint32_t ANombre,
                             int32_t AClient = KClient) {
    auto c = Nouveau<TCommandeDemanderFlux>(true);
    c->NumeroTransfert = ANumero;
    c->Position = APosition;
    c->Nombre = ANombre;
    return Executer(c, AClient)->Octets;
  }
  uint32_t OuvrirEnvoi(int64_t ATaille, bool ASansCompression, int32_t AGenre = 1) {
    auto c = Nouveau<TCommandeEnvoyerInfosFlux>(true);
    c->InfosFlux = Infos(ASansCompression, AGenre);
    c->Taille = ATaille;
    return Executer(c)->NumeroTransfert;
  }
  void Envoyer(uint32_t ANumero, uint32_t APosition, std::vector<uint8_t> AOctets,
               int32_t AClient = KClient) {
    auto c = Nouveau<TCommandeEnvoyerFlux>(true);
    c->NumeroTransfert = ANumero;
    c->Position = APosition;
    c->Octets = std::move(AOctets);
    Executer(c, AClient);
  }
  IPtr<TInfosFlux> Terminer(uint32_t ANumero, bool AComplet = true, int32_t AClient = KClient) {
    auto c = Nouveau<TCommandeSignalerTransfertFluxTermine>(true);
    c->NumeroTransfert = ANumero;
    c->TransfertComplet = AComplet;
    return Executer(c, AClient)->InfosFluxExploite;
  }

  TVueServeurDonnees FServeur{u"essai", PCV_KIV, u"55200", u"49500", 2};
  TDateTime FMaintenant = 46000.5;
  IPtr<TGestionnaireTransfertFluxServeur> FGestionnaire;
  TInscriptionExtensions FInscription;
  IPtr<TGestionStatistiques> FGestion;
};

// ---------------------------------------------------------------------------
// The orders' bytes.

std::vector<uint8_t> Requete(TOrdreReseau& AOrdre) {
  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  AOrdre.SerialiserParametres(b.get());
  return f.Octets();
}

TEST(CommandesTransfertFlux, RequetesOctetParOctet) {
  auto d = Nouveau<TCommandeDemanderFlux>(true);
  d->NumeroTransfert = 0x01020304;
  d->Position = 5;
  d->Nombre = 0x100;
  EXPECT_EQ(Requete(*d), (std::vector<uint8_t>{4, 3, 2, 1, 5, 0, 0, 0, 0, 1, 0, 0}));
  auto e = Nouveau<TCommandeEnvoyerFlux>(true);
  e->NumeroTransfert = 2;
  e->Position = 1;
  e->Octets = {0xAA, 0xBB};
  EXPECT_EQ(Requete(*e), (std::vector<uint8_t>{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0xAA, 0xBB}));
  auto s = Nouveau<TCommandeSignalerTransfertFluxTermine>(true);
  s->NumeroTransfert = 9;
  s->TransfertComplet = false;
  EXPECT_EQ(Requete(*s), (std::vector<uint8_t>{9, 0, 0, 0, 0}));
  // A description: its object form, SansCompression first, then the size.
  auto i = Nouveau<TCommandeEnvoyerInfosFlux>(true);
  i->InfosFlux = Infos(true, 5);
  i->Taille = 0x0102030405;
  const auto r = Requete(*i);
  ASSERT_GE(r.size(), 13u);
  EXPECT_EQ(std::vector<uint8_t>(r.end() - 13, r.end()),
            (std::vector<uint8_t>{1, 5, 0, 0, 0, 5, 4, 3, 2, 1, 0, 0, 0}));
}

TEST(CommandesTransfertFlux, RecreeesDepuisLeurNomDeClasse) {
  auto i = Nouveau<TCommandeDemanderInfosFlux>(true);
  i->InfosFlux = Infos(true, 6);
  auto e = Nouveau<TCommandeEnvoyerFlux>(true);
  e->NumeroTransfert = 3;
  e->Octets = {1, 2, 3};
  for (IPtr<TOrdreReseau> o : std::initializer_list<IPtr<TOrdreReseau>>{i, e}) {
    TMemoryStream f;
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    b->EcrireObjet(o.get(), TFSModeRequete::Instance());
    f.SetPosition(0);
    IPtr<IInterface> LLu = b->LireInterface(TFSModeRequete::Instance());
    EXPECT_EQ(f.Restant(), 0);
    if (auto* c = dynamic_cast<TCommandeDemanderInfosFlux*>(LLu.get())) {
      auto* d = dynamic_cast<TInfosFluxEssai*>(c->InfosFlux.get());
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(d->SansCompression);
      EXPECT_EQ(d->Genre, 6);
    } else {
      auto* c2 = dynamic_cast<TCommandeEnvoyerFlux*>(LLu.get());
      ASSERT_NE(c2, nullptr);
      EXPECT_EQ(c2->NumeroTransfert, 3u);
      EXPECT_EQ(c2->Octets, (std::vector<uint8_t>{1, 2, 3}));
    }
  }
}

TEST(CommandesTransfertFlux, DeclareesALaTableDesOrdres) {
  TTableOrdres t;
  DeclarerCommandesTransfertFlux(t);
  for (const char16_t* n :
       {u"TCommandeDemanderInfosFlux", u"TCommandeDemanderFlux", u"TCommandeEnvoyerInfosFlux",
        u"TCommandeEnvoyerFlux", u"TCommandeSignalerTransfertFluxTermine"})
    EXPECT_TRUE(t.EstDeclare(n)) << VersUtf8(n);
}

TEST(CommandesTransfertFlux, ParametresEtReponsesRefuses) {
  auto Octets32 = [](std::initializer_list<uint32_t> ANombres) {
    std::vector<uint8_t> r;
    for (uint32_t n : ANombres)
      for (int k = 0; k < 4; ++k) r.push_back(static_cast<uint8_t>(n >> (8 * k)));
    return r;
  };
  // Another serialisable object where a description is expected.
  std::vector<uint8_t> LAutreObjet;
  {
    TMemoryStream f;
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    auto o = Nouveau<TCommandeDemanderFlux>(true);
    b->EcrireObjet(o.get(), TFSTout::Instance());
    LAutreObjet = f.Octets();
  }
  struct Cas {
    const char* Nom;
    std::function<void(IFormatter*)> Lire;
    std::vector<uint8_t> Octets;
  };
  const Cas LCas[] = {
      {"piece envoyee plus longue que la trame",
       [](IFormatter* f) { Nouveau<TCommandeEnvoyerFlux>(true)->DeserialiserParametres(f); },
       Octets32({1, 0, 5, 0})},
      {"piece envoyee immense",
       [](IFormatter* f) { Nouveau<TCommandeEnvoyerFlux>(true)->DeserialiserParametres(f); },
       Octets32({1, 0, 0xFFFFFFFF})},
      {"demande coupee",
       [](IFormatter* f) { Nouveau<TCommandeDemanderFlux>(true)->DeserialiserParametres(f); },
       Octets32({1, 0})},
      {"reponse de piece plus longue que la trame",
       [](IFormatter* f) { Nouveau<TCommandeDemanderFlux>(true)->DeserialiserReponse(f, nullptr); },
       [] {
         auto o = Nouveau<TCommandeDemanderFlux>(true);
         o->Octets = {1, 2};
         TMemoryStream f;
         auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
         o->SerialiserReponse(b.get(), nullptr);
         std::vector<uint8_t> r = f.Octets();
         r[r.size() - 6] = 0x10;  // the count, before the two bytes
         return r;
       }()},
      {"description d'une autre classe",
       [](IFormatter* f) { Nouveau<TCommandeDemanderInfosFlux>(true)->DeserialiserParametres(f); },
       LAutreObjet},
      {"description absente",
       [](IFormatter* f) { Nouveau<TCommandeEnvoyerInfosFlux>(true)->DeserialiserParametres(f); },
       Octets32({0, 0, 0})},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream f(c.Octets);
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    EXPECT_THROW(c.Lire(b.get()), Exception);
  }
}

// ---------------------------------------------------------------------------
// Downloads and uploads.

TEST_F(TransfertFlux, TelechargementDe50MoEnPiecesDe1Mo) {
  FGestion->FContenu = Contenu(50 * 1000 * 1000 + 17);
  for (bool LSansCompression : {false, true}) {
    SCOPED_TRACE(LSansCompression);
    int64_t LTaille = 0;
    const uint32_t n = OuvrirTelechargement(LSansCompression, &LTaille);
    std::vector<uint8_t> LRecu;
    LRecu.reserve(static_cast<size_t>(LTaille));
    for (uint32_t p = 0; p < LTaille; p += 1 << 20) {
      auto LPiece = Piece(n, p, 1 << 20);
      ASSERT_EQ(LPiece.size(), 1u << 20);
      LRecu.insert(LRecu.end(), LPiece.begin(),
                   LPiece.begin() + std::min<int64_t>(1 << 20, LTaille - p));
    }
    ASSERT_EQ(static_cast<int64_t>(LRecu.size()), LTaille);
    EXPECT_EQ(Terminer(n), nullptr);
    if (LSansCompression) {
      EXPECT_TRUE(LRecu == FGestion->FContenu);
    } else {
      EXPECT_LT(LTaille, 40 * 1000 * 1000);
      EXPECT_TRUE(Decompresser(LRecu, FGestion->FContenu.size()) == FGestion->FContenu);
    }
  }
  EXPECT_EQ(FGestionnaire->GetNombreTransferts(), 0);
}

TEST_F(TransfertFlux, EnvoiEnPiecesCompresseOuNon) {
  const std::vector<uint8_t> LContenu = Contenu(3 * 1000 * 1000 + 5);
  for (bool LSansCompression : {false, true}) {
    SCOPED_TRACE(LSansCompression);
    const std::vector<uint8_t> LEnvoye = LSansCompression ? LContenu : Compresser(LContenu);
    const uint32_t n = OuvrirEnvoi(static_cast<int64_t>(LEnvoye.size()), LSansCompression);
    EXPECT_EQ(FichiersReception(), 1u);
    // Pieces out of order: the last one first.
    const uint32_t LPiece = 256 * 1024;
    std::vector<uint32_t> LPositions;
    for (uint32_t p = 0; p < LEnvoye.size(); p += LPiece) LPositions.push_back(p);
    std::rotate(LPositions.rbegin(), LPositions.rbegin() + 1, LPositions.rend());
    for (uint32_t p : LPositions)
      Envoyer(
          n, p,
          {LEnvoye.begin() + p, LEnvoye.begin() + std::min<size_t>(p + LPiece, LEnvoye.size())});
    IPtr<TInfosFlux> r = Terminer(n);
    auto* LExploite = dynamic_cast<TInfosFluxEssai*>(r.get());
    ASSERT_NE(LExploite, nullptr);
    EXPECT_EQ(LExploite->Genre, 42);
    EXPECT_TRUE(FGestion->FRecu == LContenu);
    EXPECT_EQ(FichiersReception(), 0u);
    EXPECT_EQ(FGestion->FJournal.front(), "fin 7 " + std::to_string(LEnvoye.size()));
    EXPECT_EQ(FGestion->FJournal.back(), "apres exploitation");
    FGestion->FJournal.clear();
  }
}

TEST_F(TransfertFlux, ReponseDeFinPortantLaDescriptionExploitee) {
  const uint32_t n = OuvrirEnvoi(3, true);
  Envoyer(n, 0, {1, 2, 3});
  auto c = Nouveau<TCommandeSignalerTransfertFluxTermine>(true);
  c->NumeroTransfert = n;
  Executer(c);
  TMemoryStream f;
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  c->SerialiserReponse(b.get(), nullptr);
  f.SetPosition(0);
  auto LLue = Nouveau<TCommandeSignalerTransfertFluxTermine>(true);
  LLue->DeserialiserReponse(b.get(), nullptr);
  auto* d = dynamic_cast<TInfosFluxEssai*>(LLue->InfosFluxExploite.get());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Genre, 42);
  EXPECT_EQ(f.Restant(), 0);
}

// ---------------------------------------------------------------------------
// The manager's rules.

TEST_F(TransfertFlux, PremierGestionnaireAjouteEtPremierNumero) {
  auto LSecond = Nouveau<TGestionEssai>(1, u"Second");
  FGestionnaire->AjouterGestionFlux(LSecond);
  FGestion->FContenu = {1, 2, 3};
  auto c = Nouveau<TCommandeDemanderInfosFlux>(true);
  c->InfosFlux = Infos(true);
  Executer(c);
  EXPECT_EQ(c->NumeroTransfert, 1u);
  EXPECT_EQ(c->Taille, 3);
  ASSERT_TRUE(c->InfosFluxProduit);
  EXPECT_EQ(dynamic_cast<TInfosFluxEssai*>(c->InfosFluxProduit.get())->Genre, 99);
  EXPECT_EQ(FGestion->FJournal,
            (std::vector<std::string>{"Principal produire", "apres production"}));
  EXPECT_TRUE(LSecond->FJournal.empty());
  EXPECT_EQ(OuvrirTelechargement(true), 2u);
}

TEST_F(TransfertFlux, PieceAuDelaDeLaFinCompleteeDeZeros) {
  FGestion->FContenu = {1, 2, 3, 4, 5};
  const uint32_t n = OuvrirTelechargement(true);
  EXPECT_EQ(Piece(n, 3, 6), (std::vector<uint8_t>{4, 5, 0, 0, 0, 0}));
  EXPECT_EQ(Piece(n, 100, 2), (std::vector<uint8_t>{0, 0}));
  Terminer(n);
  // The bytes counted are those asked for.
  EXPECT_EQ(FGestion->FJournal.back(), "fin 7 8");
}

TEST_F(TransfertFlux, FinRepeteeEtConnexionSupprimee) {
  const uint32_t n = OuvrirTelechargement(true);
  EXPECT_EQ(Terminer(n), nullptr);
  const size_t LAppels = FGestion->FJournal.size();
  EXPECT_EQ(Terminer(n), nullptr);
  EXPECT_EQ(FGestion->FJournal.size(), LAppels);

  // Removing a connection ends its transfers, without exploitation or report.
  FGestion->FJournal.clear();
  const uint32_t t1 = OuvrirTelechargement(true);
  const uint32_t t2 = OuvrirEnvoi(4, true);
  Envoyer(t2, 0, {1, 2, 3, 4});
  auto c = Nouveau<TCommandeEnvoyerInfosFlux>(true);
  c->InfosFlux = Infos(true);
  const uint32_t LAutre = Executer(c, KAutre)->NumeroTransfert;
  FGestion->FJournal.clear();
  FServeur.SupprimerClientConnecte(KClient);
  EXPECT_EQ(FGestionnaire->GetNombreTransferts(), 1);
  EXPECT_TRUE(FGestion->FJournal.empty());
  EXPECT_EQ(FichiersReception(), 1u);
  EXPECT_EQ(Terminer(t1), nullptr);
  EXPECT_EQ(Terminer(t2), nullptr);
  EXPECT_NE(Terminer(LAutre, true, KAutre), nullptr);
  // A connection that is gone opens nothing.
  EXPECT_EQ(Message([&] { OuvrirTelechargement(true); }), "Client non trouvé");
}

TEST_F(TransfertFlux, TransfertsAnciensSelonLaDateLimite) {
  const uint32_t n = OuvrirTelechargement(true);
  FMaintenant = 46000.75;
  OuvrirEnvoi(10, true);
  TypeTableauInfosTransferts t;
  EXPECT_EQ(FGestionnaire->GetInfosTransferts(t, 46000.5), 0);
  EXPECT_EQ(FGestionnaire->GetInfosTransferts(t, 46000.6), 1);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].NomClasse, u"Principal");
  EXPECT_EQ(t[0].IdentClient, KClient);
  EXPECT_EQ(t[0].VersionClient, u"3.1.4");
  EXPECT_EQ(t[0].Sens, TF_Production);
  EXPECT_EQ(t[0].DateDebut, 46000.5);
  EXPECT_EQ(FGestionnaire->GetInfosTransferts(t, 46001), 2);
  EXPECT_EQ(t[1].Sens, TF_Exploitation);
  Piece(n, 0, 0);
  EXPECT_EQ(FGestionnaire->GetTailleTotaleFlux(), 0);
}

TEST_F(TransfertFlux, StatistiquesDesGestionnairesQuiEnTiennent) {
  FGestionnaire->AjouterGestionFlux(Nouveau<TGestionEssai>(2, u"SansStatistiques"));
  FGestionnaire->AjouterGestionFlux(Nouveau<TGestionStatistiques>(3, u"Autre"));
  TDocumentXML d;
  TNoeudXML r = d.Nouveau(u"Racine");
  FGestionnaire->EcrireStatistiques(r);
  TNoeudXML s = SelectionnerNoeud(r, u"StatistiquesTransfertsFlux");
  ASSERT_TRUE(s);
  ASSERT_EQ(s.NombreFils(), 2);
  EXPECT_EQ(s.Fils(0).Nom(), u"Principal");
  EXPECT_EQ(s.Fils(1).Nom(), u"Autre");
  EXPECT_EQ(LireTexteNoeud(SelectionnerNoeud(s.Fils(1), u"Nombre")), u"3");
}

// ---------------------------------------------------------------------------
// Refusals: nothing changes.

TEST_F(TransfertFlux, OrdresRefusesSansEffet) {
  FGestion->FContenu = {1, 2, 3, 4, 5, 6};
  const uint32_t LTelechargement = OuvrirTelechargement(true);
  const uint32_t LEnvoi = OuvrirEnvoi(6, true);
  Envoyer(LEnvoi, 0, {9, 9, 9, 9, 9, 9});
  FGestion->FJournal.clear();
  const std::string LInconnu1 = "Transfert de flux " + std::to_string(LTelechargement) + " inconnu";
  const std::string LInconnu2 = "Transfert de flux " + std::to_string(LEnvoi) + " inconnu";
  struct Cas {
    const char* Nom;
    std::function<void()> Ordre;
    std::string Message;
  };
  const Cas LCas[] = {
      {"piece demandee par une autre connexion", [&] { Piece(LTelechargement, 0, 2, KAutre); },
       LInconnu1},
      {"piece envoyee par une autre connexion", [&] { Envoyer(LEnvoi, 0, {1}, KAutre); },
       LInconnu2},
      {"piece envoyee dans un telechargement", [&] { Envoyer(LTelechargement, 0, {1}); },
       LInconnu1},
      {"numero inconnu", [&] { Piece(77, 0, 2); }, "Transfert de flux 77 inconnu"},
      {"piece demandee trop grande", [&] { Piece(LTelechargement, 0, KTailleMaxPieceFlux + 1); },
       "Demande de 33554433 octets de flux refusée : au plus 33554432 octets par pièce"},
      {"ecriture au-dela de la taille annoncee",
       [&] {
         Envoyer(LEnvoi, 4, {1, 2, 3});
       },
       "Pièce de flux refusée : 3 octets en position 4 dépassent la taille annoncée (6 octets)"},
      {"ecriture en position immense", [&] { Envoyer(LEnvoi, 0xFFFFFFFF, {1}); },
       "Pièce de flux refusée : 1 octets en position 4294967295 dépassent la taille annoncée (6 "
       "octets)"},
      {"taille annoncee negative", [&] { OuvrirEnvoi(-1, true); },
       "Taille de flux refusée : -1 octets (au plus " +
           std::to_string(FGestionnaire->GetTailleMaxReception()) + ")"},
      {"taille annoncee trop grande",
       [&] { OuvrirEnvoi(FGestionnaire->GetTailleMaxReception() + 1, true); },
       "Taille de flux refusée : " + std::to_string(FGestionnaire->GetTailleMaxReception() + 1) +
           " octets (au plus " + std::to_string(FGestionnaire->GetTailleMaxReception()) + ")"},
      {"aucun gestionnaire", [&] { OuvrirEnvoi(1, true, 5); }, "GestionFlux non trouvé"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Message(c.Ordre), c.Message);
    EXPECT_EQ(FGestionnaire->GetNombreTransferts(), 2);
    EXPECT_EQ(FichiersReception(), 1u);
  }
  // The end from another connection: nil, and both transfers go on.
  EXPECT_EQ(Terminer(LEnvoi, true, KAutre), nullptr);
  EXPECT_EQ(Terminer(LTelechargement, true, KAutre), nullptr);
  EXPECT_TRUE(FGestion->FJournal.empty());
  EXPECT_EQ(Piece(LTelechargement, 0, 6), FGestion->FContenu);
  EXPECT_NE(Terminer(LEnvoi), nullptr);
  EXPECT_EQ(FGestion->FRecu, (std::vector<uint8_t>{9, 9, 9, 9, 9, 9}));
}

TEST_F(TransfertFlux, EnvoiAbandonneJamaisExploite) {
  const uint32_t n = OuvrirEnvoi(4, true);
  Envoyer(n, 0, {1, 2, 3, 4});
  EXPECT_EQ(Terminer(n, false), nullptr);
  EXPECT_TRUE(FGestion->FJournal.empty());
  EXPECT_EQ(FGestionnaire->GetNombreTransferts(), 0);
  EXPECT_EQ(FichiersReception(), 0u);
}

TEST_F(TransfertFlux, FluxCompresseInvalideOuTropGrand) {
  FGestionnaire->SetTailleMaxReception(100000);
  const std::vector<uint8_t> LBombe = Compresser(std::vector<uint8_t>(100001, 0));
  std::vector<uint8_t> LAbime = Compresser(Contenu(1000));
  LAbime[LAbime.size() / 2] ^= 0xFF;
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    std::string Message;
  };
  const Cas LCas[] = {
      {"bombe", LBombe, "Le flux reçu décompressé dépasse 100000 octets"},
      {"abime", LAbime, "Le flux reçu n'est pas un flux compressé valide"},
      {"coupe",
       {LBombe.begin(), LBombe.begin() + 10},
       "Le flux reçu n'est pas un flux compressé valide"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = OuvrirEnvoi(static_cast<int64_t>(c.Octets.size()), false);
    Envoyer(n, 0, c.Octets);
    EXPECT_EQ(Message([&] { Terminer(n); }), c.Message);
    EXPECT_EQ(FGestionnaire->GetNombreTransferts(), 0);
    EXPECT_EQ(FichiersReception(), 0u);
  }
}

TEST_F(TransfertFlux, SansGestionnaireEnregistre) {
  FInscription.Retirer();
  IPtr<IGestionnaireTransfertFluxServeur> g;
  EXPECT_FALSE(EssayerExtensionGestionnaireTransfertFluxServeur(g));
  EXPECT_EQ(Message([] { ExtensionGestionnaireTransfertFluxServeur(); }),
            "Impossible de retrouver l'extension \"IGestionnaireTransfertFluxServeur\"");
  const std::function<void()> LOrdres[] = {[&] { OuvrirTelechargement(true); },
                                           [&] { Piece(1, 0, 1); }, [&] { OuvrirEnvoi(1, true); },
                                           [&] { Envoyer(1, 0, {1}); }, [&] { Terminer(1); }};
  for (const auto& o : LOrdres)
    EXPECT_EQ(Message(o), "Erreur interne : Pas de gestionnaire de transfert de flux");
}

}  // namespace transfert_flux_test
}  // namespace tessaron
