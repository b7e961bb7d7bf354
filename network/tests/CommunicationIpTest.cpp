#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/TraceSimple.h"
#include "network/BlackListageClientServeur.h"
#include "network/BufferDynamique.h"
#include "network/CommunicationIp.h"

namespace tessaron {
namespace {

using TOctets = std::vector<uint8_t>;

constexpr uint32_t KOrdreEssai = 0x50001;

struct TAppel {
  uint32_t Ordre;
  TypeInfosEchange Infos;
  TOctets Parametres;
};

class TBlackListageEssai : public TBlackListageClientServeur {
 public:
  void EnregistrerResultatEvenement(const UString& ANomEvenement, const UString& AIp,
                                    const UString&, bool AEchec, const UString&) override {
    Evenements.push_back(ANomEvenement + u"/" + AIp + (AEchec ? u"/echec" : u"/succes"));
  }
  std::vector<UString> Evenements;
};

// A frame layer whose transport keeps the frames it is given, with one test
// order of 0 to 64 bytes whose handler records its calls.
class TCommunicationEssai : public TCommunicationIp {
 public:
  explicit TCommunicationEssai(TBlackListageClientServeur* b = nullptr) : TCommunicationIp(b) {
    DefinirOrdreReseau(KOrdreEssai, u"CM_ESSAI", 0, 64,
                       [this](const sockaddr_in&, const TypeInfosEchange& i, uint32_t o,
                              const uint8_t* p, uint32_t t) {
                         Appels.push_back({o, i, TOctets(p, p + t)});
                         return Continuer;
                       });
    SurMauvaisFormatEchangeDonnees = [this](const sockaddr_in&, const UString&, const UString& r) {
      Rapports.push_back(r);
    };
    Activer(true);
  }
  UString PortServeur() const override { return u"0"; }

  // Feeds ATrames to the receiving side as one receive event.
  void Recevoir(const TOctets& AOctets, const TypeFormatFluxDonnees& AFormat = {},
                int32_t AConnexion = 7) {
    Queue.Put(AOctets.data(), AOctets.size());
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x0A000001);  // 10.0.0.1
    TraiterDonneesRecues(Queue, a, AFormat, u"poste-1", AConnexion);
  }

  std::vector<TOctets> Trames;
  std::vector<TAppel> Appels;
  std::vector<UString> Rapports;
  TBufferDynamique Queue;
  bool Continuer = true;

 protected:
  void EnvoyerTrame(const TypeInfosEchange&, const TOctets& ATrame) override {
    Trames.push_back(ATrame);
  }
};

TOctets Trame(uint32_t AOrdre, const TOctets& AParametres, int32_t AConnexion = 3) {
  return TCommunicationIp::ConstruireTrame(AOrdre, 1, {AConnexion, GE_Unique}, AParametres);
}

// A frame header followed by ACorps, the length given apart.
TOctets TrameBrute(uint8_t AVersion, uint8_t AFormat, int32_t ALongueur,
                   const TOctets& ACorps = {}) {
  TOctets r{AVersion, AFormat};
  const auto v = static_cast<uint32_t>(ALongueur);
  for (int k = 0; k < 4; ++k) r.push_back(static_cast<uint8_t>(v >> (8 * k)));
  r.insert(r.end(), ACorps.begin(), ACorps.end());
  return r;
}

TOctets operator+(TOctets a, const TOctets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TypeFormatFluxDonnees FormatChiffre(const char16_t* ACle) {
  TypeFormatFluxDonnees f;
  f.Genre = GFD_Cryptees;
  f.Cle = ACle;
  return f;
}

TEST(CommunicationIp, TrameEnPlusieursReceptionsEtDeuxTramesEnUne) {
  TCommunicationEssai c;
  const TOctets t = Trame(KOrdreEssai, {1, 2, 3});
  for (size_t k = 0; k + 1 < t.size(); ++k) {
    c.Recevoir({t[k]});
    EXPECT_TRUE(c.Appels.empty()) << k;
  }
  c.Recevoir({t.back()});
  ASSERT_EQ(c.Appels.size(), 1u);
  EXPECT_EQ(c.Appels[0].Parametres, (TOctets{1, 2, 3}));
  EXPECT_TRUE(c.Queue.EstVide());

  c.Recevoir(Trame(KOrdreEssai, {4}) + Trame(KOrdreEssai, {5}));
  ASSERT_EQ(c.Appels.size(), 3u);
  EXPECT_EQ(c.Appels[2].Parametres, TOctets{5});
  EXPECT_TRUE(c.Rapports.empty());
}

// A process without a data folder (a tool, a fuzz target) writes no network
// trace into the folder it was started from, even with the trace switched on.
class CommunicationIpSansDonnees : public essai::DossierEssai {};

TEST_F(CommunicationIpSansDonnees, AucuneTraceReseauDansLeDossierCourant) {
  TValeurRegistre v;
  v.Type = rdInteger;
  v.Entier = 2;
  TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, KCleRegistreTraces, KTraceReseau, v);
  const std::filesystem::path LAncien = std::filesystem::current_path();
  std::filesystem::current_path(Chemin());
  {
    TCommunicationEssai c;
    c.Recevoir(Trame(KOrdreEssai, {1}));
    EXPECT_EQ(c.Appels.size(), 1u);
  }
  std::filesystem::current_path(LAncien);
  EXPECT_EQ(TTraceSimple::TrouverTrace(KTraceReseau), nullptr);
  EXPECT_FALSE(Existe("Debug"));
}

// Malformed frames: the report, whether the queue behind is dropped, whether
// a valid frame that follows in the same event runs.
TEST(CommunicationIp, TramesMalFormees) {
  const TOctets LSuivante = Trame(KOrdreEssai, {9});
  struct TCas {
    const char* Nom;
    TOctets Octets;
    const char16_t* Rapport;  // none: no report
    bool SuivanteTraitee;
  } const LCas[] = {
      {"version 2", TrameBrute(2, 1, 0), u"Version 2 non supportée", false},
      {"format 3", TrameBrute(1, 3, 0), u"Format 3 inconnu", false},
      {"longueur 209715201", TrameBrute(1, 1, 209715201),
       u"Exception (Taille erronée !) pendant le décodége de l'ordre", false},
      {"longueur -1", TrameBrute(1, 1, -1),
       u"Exception (Taille erronée !) pendant le décodége de l'ordre", false},
      {"corps qui ne se décompresse pas", TrameBrute(1, 1, 3, {1, 2, 3}),
       u"Corps de trame de 3 octets non décompressable", true},
      {"longueur 0", TrameBrute(1, 1, 0), nullptr, true},
      {"CM_DECONNEXION de 15 octets", Trame(CM_DECONNEXION, TOctets(15, 0)),
       u"Taille erronée (15 hors de [16,16])pour ordre CM_DECONNEXION (0xA0001)", true},
      {"battement avec paramètres", Trame(0, {1, 2, 3, 4}),
       u"Heart bit avec paramètres (taille paramètres = 4)", true},
      {"ordre 5 inconnu", Trame(5, {}), u"Ordre réseau (0x5) non trouvé", true},
      {"ordre 3 inconnu toléré", Trame(3, {}), nullptr, true},
      {"ordre de 65 octets", Trame(KOrdreEssai, TOctets(65, 1)),
       u"Taille erronée (65 hors de [0,64])pour ordre CM_ESSAI (0x50001)", true},
      {"trame chiffrée sur une connexion en clair",
       TCommunicationIp::AdapterTrameAuFormat(Trame(KOrdreEssai, {1}), FormatChiffre(u"K")),
       nullptr, true},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    TBlackListageEssai b;
    TCommunicationEssai c(&b);
    c.Recevoir(k.Octets + LSuivante);
    if (k.Rapport) {
      ASSERT_EQ(c.Rapports.size(), 1u);
      EXPECT_EQ(c.Rapports[0], k.Rapport);
      EXPECT_EQ(b.Evenements, std::vector<UString>{u"EchangeDonnées/10.0.0.1/echec"});
    } else {
      EXPECT_TRUE(c.Rapports.empty());
    }
    EXPECT_EQ(c.Appels.size(), k.SuivanteTraitee ? 1u : 0u);
    EXPECT_TRUE(c.Queue.EstVide());
  }
}

TEST(CommunicationIp, PiecesPoseesDeLaDerniereALaPremiere) {
  TCommunicationEssai c;
  std::vector<TOctets> LPieces{{'A', 'A'}, {'B'}};
  c.EnvoyerOrdre({4, GE_Unique}, KOrdreEssai, 0, LPieces);
  EXPECT_TRUE(LPieces.empty());
  ASSERT_EQ(c.Trames.size(), 1u);
  c.Recevoir(c.Trames[0]);
  ASSERT_EQ(c.Appels.size(), 1u);
  EXPECT_EQ(c.Appels[0].Parametres, (TOctets{'B', 'A', 'A'}));
}

TEST(CommunicationIp, LEmetteurEstLaConnexionDArrivee) {
  TCommunicationEssai c;
  c.Recevoir(Trame(KOrdreEssai, {}, /*AConnexion=*/99), {}, /*AConnexion=*/12);
  ASSERT_EQ(c.Appels.size(), 1u);
  EXPECT_EQ(c.Appels[0].Infos.IdentConnexion, 12);
  EXPECT_EQ(c.Appels[0].Infos.Genre, GE_Unique);
}

TEST(CommunicationIp, ChiffrementDeBoutEnBout) {
  TCommunicationEssai c;
  const TOctets t =
      TCommunicationIp::AdapterTrameAuFormat(Trame(KOrdreEssai, {7, 7}), FormatChiffre(u"cle-K"));
  ASSERT_EQ(t[1], GFD_Cryptees);
  c.Recevoir(t, FormatChiffre(u"cle-K"));
  ASSERT_EQ(c.Appels.size(), 1u);
  EXPECT_EQ(c.Appels[0].Parametres, (TOctets{7, 7}));

  // Another key: consumed, dropped and reported. A plain frame on an
  // encrypted connection: consumed and dropped only.
  c.Recevoir(t + Trame(KOrdreEssai, {8}), FormatChiffre(u"cle-L"));
  c.Recevoir(Trame(KOrdreEssai, {8}), FormatChiffre(u"cle-K"));
  EXPECT_EQ(c.Appels.size(), 1u);
  EXPECT_EQ(c.Rapports,
            std::vector<UString>{u"Corps de trame de " + DepuisUtf8(std::to_string(t.size() - 6)) +
                                 u" octets indéchiffrable"});
  EXPECT_TRUE(c.Queue.EstVide());
}

TEST(CommunicationIp, BlocGonflantAuDelaDuPlafondSignaleEtIgnore) {
  TCommunicationEssai c;
  c.SetTailleMaxBlocOrdre(4096);
  c.Recevoir(Trame(KOrdreEssai, TOctets(5000, 0)) + Trame(KOrdreEssai, {1}));
  ASSERT_EQ(c.Appels.size(), 1u);
  EXPECT_EQ(c.Appels[0].Parametres, TOctets{1});
  EXPECT_EQ(c.Rapports, std::vector<UString>{u"En-tête de bloc d'ordre erroné (5000 octets de "
                                             u"paramètres annoncés)"});
}

TEST(CommunicationIp, GestionnaireRefusantLaisseLaSuiteEnAttente) {
  TCommunicationEssai c;
  c.Continuer = false;
  c.Recevoir(Trame(KOrdreEssai, {1}) + Trame(KOrdreEssai, {2}));
  EXPECT_EQ(c.Appels.size(), 1u);
  c.Continuer = true;
  c.Recevoir({});
  EXPECT_EQ(c.Appels.size(), 2u);
}

TEST(CommunicationIp, DispositionDesOrdresEmis) {
  TCommunicationEssai c;
  std::vector<uint8_t> LOrdre{0xAB, 0xCD};
  c.EnvoyerOrdreReseau({5, GE_Unique}, TypeChaineCourte128(u"TOrdre"), 129, 42, LOrdre);
  c.RepondreOrdreReseau({5, GE_Unique}, TypeChaineCourte128(u"TOrdre"), 1, "\x11");
  c.SignalerArretImminent({0, GE_TousConnectes}, MDA_ArretFonctionServeur, 45000.25);
  ASSERT_EQ(c.Trames.size(), 3u);

  // Read back through a receiver that registers the three codes.
  TCommunicationEssai r;
  std::vector<TAppel> LRecus;
  for (uint32_t o : {CM_ENVOYER_OrdreReseau, CM_REPONDRE_OrdreReseau})
    r.DefinirOrdreReseau(o, u"o", 0, -1,
                         [&](const sockaddr_in&, const TypeInfosEchange& i, uint32_t x,
                             const uint8_t* p, uint32_t t) {
                           LRecus.push_back({x, i, TOctets(p, p + t)});
                           return true;
                         });
  for (const TOctets& t : c.Trames) r.Recevoir(t);
  ASSERT_EQ(LRecus.size(), 2u);
  const TOctets& e = LRecus[0].Parametres;
  ASSERT_EQ(e.size(), 2u + 5 + 258 + 12 + 2);
  EXPECT_EQ(e[0], 1);
  EXPECT_EQ(e[1], 0);
  EXPECT_EQ(e[2], 5);  // exchange information
  EXPECT_EQ(e[6], GE_Unique);
  EXPECT_EQ(e[7], 6);  // the name's length
  EXPECT_EQ(e[9], 'T');
  EXPECT_EQ(e[7 + 258], 129);  // authorisations
  EXPECT_EQ(e[7 + 262], 42);   // interlocutor
  EXPECT_EQ(e[7 + 266], 2);    // byte count
  EXPECT_EQ(e[7 + 270], 0xAB);
  const TOctets& p = LRecus[1].Parametres;
  ASSERT_EQ(p.size(), 258u + 4 + 1);
  EXPECT_EQ(p[258], 1);
  EXPECT_EQ(p[262], 0x11);
  // CM_DECONNEXION reached its handler (false here: nothing registered
  // after it would run); its block is 16 bytes: mode, seven zeros, the date.
  EXPECT_TRUE(r.Rapports.empty());
}

// A frame sent while another is being sent (a failed send closes the socket
// and says so to the peer) is built apart: the outer frame is unchanged when
// the transport reads it after the inner one left, and so are the frames
// sent next with the buffers kept.
TEST(CommunicationIp, TrameEmiseDansUneEmissionConstruiteAPart) {
  class TEmboîtee : public TCommunicationEssai {
   public:
    using TCommunicationEssai::EnvoyerOrdre;
    using TCommunicationEssai::TCommunicationEssai;

   protected:
    void EnvoyerTrame(const TypeInfosEchange& AInfos, const TOctets& ATrame) override {
      if (Trames.empty() && !Dedans) {
        Dedans = true;
        std::vector<std::vector<uint8_t>> LBloc{TOctets(40, 0x22)};
        EnvoyerOrdre({9, GE_Unique}, KOrdreEssai, 1, LBloc);
      }
      TCommunicationEssai::EnvoyerTrame(AInfos, ATrame);
    }
    bool Dedans = false;
  };
  TEmboîtee c;
  std::vector<std::vector<uint8_t>> LBloc{TOctets(30, 0x11)};
  c.EnvoyerOrdre({5, GE_Unique}, KOrdreEssai, 1, LBloc);
  LBloc = {TOctets(20, 0x33)};
  c.EnvoyerOrdre({6, GE_Unique}, KOrdreEssai, 1, LBloc);
  ASSERT_EQ(c.Trames.size(), 3u);
  EXPECT_EQ(c.Trames[0], Trame(KOrdreEssai, TOctets(40, 0x22), 9));
  EXPECT_EQ(c.Trames[1], Trame(KOrdreEssai, TOctets(30, 0x11), 5));
  EXPECT_EQ(c.Trames[2], Trame(KOrdreEssai, TOctets(20, 0x33), 6));
}

// A frame's body is the block as zlib writes it: stored (level 0) up to 512
// bytes, deflated at the default level beyond; either inflates back to the
// block. Contents and lengths change the stored stream's lengths and
// checksum; both sides of the limit.
TEST(CommunicationIp, CorpsDesTramesStockesJusquA512OctetsDeflatesAuDela) {
  struct TCas {
    size_t Parametres;
    uint8_t Octet;
    int Niveau;
  };
  const size_t LLimite = 512 - KTailleEnteteBlocOrdre;
  const TCas LCas[] = {{0, 0, 0},
                       {1, 0x5A, 0},
                       {16, 0, 0},
                       {40, 0xFF, 0},
                       {LLimite, 0x11, 0},
                       {LLimite + 1, 0x11, -1},
                       {LLimite + 1, 0, -1},
                       {5000, 0x42, -1}};
  for (const TCas& c : LCas) {
    const TOctets LParametres(c.Parametres, c.Octet);
    TOctets LBloc{1, 0};
    for (int k = 0; k < 4; ++k) LBloc.push_back(static_cast<uint8_t>(KOrdreEssai >> (8 * k)));
    const TOctets i{3, 0, 0, 0, static_cast<uint8_t>(GE_Unique)};
    LBloc.insert(LBloc.end(), i.begin(), i.end());
    for (int k = 0; k < 4; ++k) LBloc.push_back(static_cast<uint8_t>(c.Parametres >> (8 * k)));
    LBloc.insert(LBloc.end(), LParametres.begin(), LParametres.end());
    uLongf n = compressBound(static_cast<uLong>(LBloc.size()));
    TOctets z(n);
    ASSERT_EQ(compress2(z.data(), &n, LBloc.data(), static_cast<uLong>(LBloc.size()), c.Niveau),
              Z_OK);
    z.resize(n);
    EXPECT_EQ(Trame(KOrdreEssai, LParametres),
              TrameBrute(1, GFD_Zippees, static_cast<int32_t>(n)) + z)
        << c.Parametres << " octets de paramètres";
  }
}

// The order block of the test order with AParametres, its length announced
// apart (AAnnoncee, -1: their own).
TOctets BlocEssai(const TOctets& AParametres, int64_t AAnnoncee = -1) {
  TOctets r{1, 0};
  for (int k = 0; k < 4; ++k) r.push_back(static_cast<uint8_t>(KOrdreEssai >> (8 * k)));
  const TOctets i{3, 0, 0, 0, static_cast<uint8_t>(GE_Unique)};
  r.insert(r.end(), i.begin(), i.end());
  const auto n = static_cast<uint32_t>(AAnnoncee < 0 ? int64_t(AParametres.size()) : AAnnoncee);
  for (int k = 0; k < 4; ++k) r.push_back(static_cast<uint8_t>(n >> (8 * k)));
  r.insert(r.end(), AParametres.begin(), AParametres.end());
  return r;
}

// ABloc as a zlib stream of one stored block, written by hand: the header,
// LEN and NLEN, the bytes and their Adler-32.
TOctets BlocStocke(const TOctets& ABloc) {
  const auto n = static_cast<uint16_t>(ABloc.size());
  TOctets r{0x78,
            0x01,
            0x01,
            static_cast<uint8_t>(n),
            static_cast<uint8_t>(n >> 8),
            static_cast<uint8_t>(~n),
            static_cast<uint8_t>(~n >> 8)};
  r.insert(r.end(), ABloc.begin(), ABloc.end());
  const uLong a = adler32(adler32(0, nullptr, 0), ABloc.data(), n);
  for (int k = 3; k >= 0; --k) r.push_back(static_cast<uint8_t>(a >> (8 * k)));
  return r;
}

// Bodies of one stored block, as short orders travel, read as any inflater
// reads them: a sum, a length or a complement that does not hold refuses the
// body, and the block inside is judged as an inflated one.
TEST(CommunicationIp, CorpsStockesLusCommeLesGonfle) {
  const TOctets LParametres{4, 5, 6};
  const TOctets LBon = BlocStocke(BlocEssai(LParametres));
  const auto Changer = [&](size_t APosition, uint8_t AOctet) {
    TOctets r = LBon;
    r[APosition] = AOctet;
    return r;
  };
  const UString LNonDecompresse = u"non décompressable";
  struct TCas {
    const char* Nom;
    TOctets Corps;
    UString Rapport;  // none: the order is handled
  } const LCas[] = {
      {"bloc stocké", LBon, u""},
      {"suivi d'octets de trop", LBon + TOctets{1, 2}, u""},
      {"somme fausse", Changer(LBon.size() - 1, LBon.back() ^ 1), LNonDecompresse},
      {"octet changé", Changer(10, LBon[10] ^ 0x40), LNonDecompresse},
      {"complément faux", Changer(5, LBon[5] ^ 1), LNonDecompresse},
      {"tronqué", TOctets(LBon.begin(), LBon.end() - 1), LNonDecompresse},
      {"longueur annoncée au-delà", BlocStocke(BlocEssai(LParametres, 4)),
       u"En-tête de bloc d'ordre erroné (4 octets de paramètres annoncés)"},
      {"longueur annoncée en deçà", BlocStocke(BlocEssai(LParametres, 2)),
       u"En-tête de bloc d'ordre erroné (2 octets de paramètres annoncés)"},
      {"plus court que l'en-tête", BlocStocke({1, 0, 1, 0}),
       u"Bloc d'ordre de 4 octets, plus court que son en-tête"},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    TCommunicationEssai c;
    c.Recevoir(TrameBrute(1, GFD_Zippees, static_cast<int32_t>(k.Corps.size()), k.Corps) +
               Trame(KOrdreEssai, {9}));
    if (!k.Rapport.empty()) {
      // The body's own length in the report of a body that does not inflate.
      const UString LAttendu = k.Rapport == LNonDecompresse
                                   ? u"Corps de trame de " +
                                         DepuisUtf8(std::to_string(k.Corps.size())) +
                                         u" octets non décompressable"
                                   : k.Rapport;
      EXPECT_EQ(c.Rapports, std::vector<UString>{LAttendu});
      ASSERT_EQ(c.Appels.size(), 1u);
      EXPECT_EQ(c.Appels[0].Parametres, TOctets{9});
    } else {
      EXPECT_TRUE(c.Rapports.empty());
      ASSERT_EQ(c.Appels.size(), 2u);
      EXPECT_EQ(c.Appels[0].Parametres, LParametres);
    }
  }
  // A stored block beyond the order's cap is refused by its header.
  TCommunicationEssai c;
  c.SetTailleMaxBlocOrdre(KTailleEnteteBlocOrdre + 2);
  c.Recevoir(TrameBrute(1, GFD_Zippees, static_cast<int32_t>(LBon.size()), LBon));
  EXPECT_TRUE(c.Appels.empty());
  EXPECT_EQ(c.Rapports, std::vector<UString>{u"En-tête de bloc d'ordre erroné (3 octets de "
                                             u"paramètres annoncés)"});
}

// Encrypted frames of sizes going down and up again, in one receipt and in
// turn: each order gets its own bytes, whatever the frames before held.
TEST(CommunicationIp, TramesChiffreesDeTaillesChangeantesLuesChacuneEntiere) {
  TCommunicationEssai c;
  const TypeFormatFluxDonnees f = FormatChiffre(u"cle-T");
  const std::vector<TOctets> LParametres{
      TOctets(60, 0xA1), {0xB2}, {}, TOctets(33, 0xC3), TOctets(64, 0xD4)};
  TOctets LEnUne;
  for (const TOctets& p : LParametres) {
    const TOctets t = TCommunicationIp::AdapterTrameAuFormat(Trame(KOrdreEssai, p), f);
    LEnUne = LEnUne + t;
    c.Recevoir(t, f);
  }
  c.Recevoir(LEnUne, f);
  EXPECT_TRUE(c.Rapports.empty());
  ASSERT_EQ(c.Appels.size(), 2 * LParametres.size());
  for (size_t k = 0; k < c.Appels.size(); ++k)
    EXPECT_EQ(c.Appels[k].Parametres, LParametres[k % LParametres.size()]) << k;
}

TEST(CommunicationIp, TableDesOrdres) {
  TCommunicationEssai c;
  EXPECT_EQ(c.StrOrdreReseau(CM_DECONNEXION), u"CM_DECONNEXION");
  EXPECT_EQ(c.StrOrdreReseau(0x1234), u"1234");
  c.DefinirOrdreReseau(0x60000, u"grand", -1, -1, nullptr);
  const TypeOrdreReseau* o = c.TableOrdreReseau().Trouver(0x60000);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->TailleMin, 209715200u);
  EXPECT_EQ(o->TailleMax, 209715200u);

  c.SetGenreProduit(2);
  c.SetProduitsCompatibles(1 << 5);
  for (auto [g, v] : {std::pair{0u, true}, {2u, true}, {5u, true}, {6u, false}, {21u, false}})
    EXPECT_EQ(c.ProduitCompatible(g), v) << g;
}

TEST(CommunicationIp, ActivationEtDesactivation) {
  TCommunicationEssai c;  // active
  EXPECT_FALSE(c.Activer(false));
  int LActivations = 0;
  c.SurRequeteDesactivation = [](TCommunicationIp*) { return false; };
  EXPECT_FALSE(c.Desactiver(MDA_Silencieux, false));
  EXPECT_TRUE(c.Actif());
  c.SurDesactivation = [&](TCommunicationIp*) { ++LActivations; };
  EXPECT_TRUE(c.Desactiver(MDA_Silencieux, true));
  EXPECT_FALSE(c.Actif());
  EXPECT_EQ(LActivations, 1);
  ASSERT_EQ(c.Trames.size(), 1u);  // CM_DECONNEXION to everyone

  // Inactive: received bytes are not decoded.
  c.Recevoir(Trame(KOrdreEssai, {1}));
  EXPECT_TRUE(c.Appels.empty());
  c.SurRequeteActivation = [](TCommunicationIp*) { return false; };
  EXPECT_FALSE(c.Activer(false));
  EXPECT_TRUE(c.Activer(true));
}

TEST(BufferDynamique, SauvegardeEtRestauration) {
  TBufferDynamique b;
  b.Put("abc", 3);
  b.Put("", 0);
  b.Put("defg", 4);
  EXPECT_EQ(b.GetSize(), 7u);
  b.Sauver();
  char t[8] = {};
  ASSERT_TRUE(b.Get(t, 5));
  EXPECT_STREQ(t, "abcde");
  EXPECT_FALSE(b.Get(t, 3));
  b.Restaurer();
  EXPECT_EQ(b.GetSize(), 7u);
  ASSERT_TRUE(b.Get(t, 4));
  b.ReInitSauvegarde();
  EXPECT_TRUE(b.Check());
  ASSERT_TRUE(b.Get(t, 3));
  EXPECT_EQ(std::string(t, 3), "efg");
  EXPECT_TRUE(b.EstVide());
  EXPECT_EQ(TBufferDynamique::GetFreeSize(), 134217726);
}

// A queue whose released chunks lend their room to the next ones: frames put
// by copy and by borrowed buffers, read in pieces that straddle chunks, with
// saved positions restored, come out in order and unchanged; what was read is
// lent again, what is unread never.
TEST(BufferDynamique, MorceauxLibresPretesSansToucherAuxNonLus) {
  TBufferDynamique b;
  TOctets LAttendu, LLu;
  uint8_t LValeur = 0;
  auto LSuite = [&](size_t n) {
    TOctets t(n);
    for (auto& o : t) o = LValeur++;
    LAttendu.insert(LAttendu.end(), t.begin(), t.end());
    return t;
  };
  auto LLire = [&](size_t n) {
    TOctets t(n);
    b.Sauver();
    ASSERT_TRUE(b.Get(t.data(), n));
    b.Restaurer();
    ASSERT_TRUE(b.Get(t.data(), n));
    b.ReInitSauvegarde();
    ASSERT_TRUE(b.Check());
    LLu.insert(LLu.end(), t.begin(), t.end());
  };
  for (int LTour = 0; LTour < 50; ++LTour) {
    const size_t n = 5 + static_cast<size_t>(LTour * 37 % 300);
    const TOctets c = LSuite(n);
    b.Put(c.data(), c.size());
    std::vector<uint8_t> e = b.Emprunter(n / 2 + 1);
    const TOctets d = LSuite(e.size());
    std::copy(d.begin(), d.end(), e.begin());
    b.Put(std::move(e));
    // Part of the queue read: the chunk being read stays whole.
    LLire(b.GetSize() - (LTour % 3 == 0 ? 0 : 3));
  }
  LLire(b.GetSize());
  EXPECT_EQ(LLu, LAttendu);
  EXPECT_TRUE(b.EstVide());
  // The room of the chunks read is lent again; a large room is not kept.
  EXPECT_GT(b.Emprunter(0).capacity(), 0u);
  TBufferDynamique g;
  g.Rendre(std::vector<uint8_t>(100000));
  EXPECT_EQ(g.Emprunter(0).capacity(), 0u);
}

// Queued bytes leave in pieces and arrive whole on the other end; a socket
// that takes nothing leaves them queued.
TEST(BufferDynamique, EcritureEtLectureDeSocket) {
  int s[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
  TBufferDynamique e, r;
  TOctets LEnvoi(3000);
  for (size_t k = 0; k < LEnvoi.size(); ++k) LEnvoi[k] = static_cast<uint8_t>(k * 7);
  e.Put(LEnvoi.data(), LEnvoi.size());
  EXPECT_EQ(e.EcrireSocket(s[0]), 3000u);
  EXPECT_TRUE(e.EstVide());
  EXPECT_TRUE(r.LireSocket(s[1]));
  EXPECT_FALSE(r.LireSocket(s[1]));  // nothing waiting
  TOctets LRecu(r.GetSize());
  ASSERT_TRUE(r.Get(LRecu.data(), LRecu.size()));
  EXPECT_EQ(LRecu, LEnvoi);

  close(s[1]);
  e.Put("xy", 2);
  EXPECT_EQ(e.EcrireSocket(s[0]), 0u);  // the peer is gone
  EXPECT_EQ(e.GetSize(), 2u);
  close(s[0]);
}

}  // namespace
}  // namespace tessaron
