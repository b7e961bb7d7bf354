// IPv4 addresses, port classes, the owner of a local port, the machine's own
// addresses and the publication URLs, read and written through the settings
// of a server's article.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <stdexcept>

#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"
#include "service/http/CvIPAddress.h"
#include "service/http/UrlHttp.h"

namespace tessaron {
namespace cvipaddress_test {

using essai::S;

// Each text goes through three entry points that must agree: Parse returns an object or null,
// TryParse returns an error object or null and writes the formatted text, and the four-number
// Parse returns a bool.
TEST(CvIPAddress, LectureDesAdresses) {
  struct TCas {
    const char16_t* Texte;
    const char* Attendue;  // nullptr: not an address
  };
  for (const auto& c :
       {TCas{u" 192.168.1.10 ", "192.168.1.10"}, TCas{u"1 0. 1 .2.3", "10.1.2.3"},
        TCas{u"255.255.255.255", "255.255.255.255"}, TCas{u"0.0.0.0", "0.0.0.0"},
        TCas{u"300.1.1.1", nullptr}, TCas{u"1.2.3.256", nullptr}, TCas{u"1.2.3.4.5", nullptr},
        TCas{u"1.2..4", nullptr}, TCas{u"", nullptr}, TCas{u"a.b.c.d", nullptr},
        TCas{u"1.2.3.4x", nullptr}, TCas{u"1.2.3.4\t", nullptr}, TCas{u"１.2.3.4", nullptr},
        // The classic parser's other forms.
        TCas{u"127.1", "127.0.0.1"}, TCas{u"10.1.258", "10.1.1.2"},
        TCas{u"3232235786", "192.168.1.10"}, TCas{u"0x7f.0.0.01", "127.0.0.1"},
        TCas{u"010.0.0.1", "8.0.0.1"}, TCas{u"08.0.0.1", nullptr}, TCas{u"0x.1.1.1", nullptr},
        // All bits set is the parser's failure, unless written in full.
        TCas{u"4294967295", nullptr}, TCas{u"255.16777215", nullptr}}) {
    SCOPED_TRACE(S(c.Texte));
    const auto a = TIPAddress::Parse(c.Texte);
    // The leftover text makes the later emptiness check meaningful: a failed TryParse has to clear
    // its output, not merely leave it alone.
    UString LFormattee = u"reste";
    const IPtr<IErreur> LErreur = TIPAddress::TryParse(c.Texte, LFormattee);
    // Starting at -1 shows that a failed parse writes zeros into the four numbers.
    int32_t n1 = -1, n2 = -1, n3 = -1, n4 = -1;
    const bool LQuatre = TIPAddress::Parse(c.Texte, n1, n2, n3, n4);
    if (!c.Attendue) {
      EXPECT_EQ(a, nullptr);
      ASSERT_TRUE(LErreur);
      EXPECT_EQ(S(LErreur->GetMessage()),
                "la chaîne " + S(c.Texte) + " n'est pas une adresse valide");
      EXPECT_TRUE(LFormattee.empty());
      EXPECT_FALSE(LQuatre);
      // One test covers the four numbers: a single one left at -1, or holding part of a refused
      // address, makes the OR nonzero.
      EXPECT_EQ(n1 | n2 | n3 | n4, 0);
      continue;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(S(a->ToString()), c.Attendue);
    EXPECT_EQ(a->AddressFamily(), 2);
    EXPECT_FALSE(LErreur);
    EXPECT_EQ(S(LFormattee), c.Attendue);
    EXPECT_TRUE(LQuatre);
    // The four numbers come back in reading order, n1 being the leftmost, so joining them with
    // dots must rebuild the expected text.
    EXPECT_EQ(S(U(std::to_string(n1) + "." + std::to_string(n2) + "." + std::to_string(n3) + "." +
                  std::to_string(n4))),
              c.Attendue);
  }
}

TEST(CvIPAddress, OrdreReseauEtComparaisons) {
  // The first number of the dotted form is the lowest byte, as sockets hold it.
  const auto a = TIPAddress::Parse(u"10.1.2.3");
  ASSERT_TRUE(a);
  // 10 (0x0A) sits in the lowest byte and 3 (0x03) in the highest.
  EXPECT_EQ(a->GetAddressBytes(), 0x0302010Au);
  in_addr LSocket{};
  LSocket.s_addr = a->Address();
  EXPECT_EQ(S(TIPAddress::EnChaine(LSocket.s_addr)), "10.1.2.3");
  // The casts pick the overload by width. Comparing with htons holds on a host of either byte
  // order, whereas the two literal swaps for 32 and 64 bits expect a little-endian host.
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint16_t(0x1F90)), htons(0x1F90));
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(uint32_t(0x0302010A)), 0x0A010203u);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint64_t(0x0102030405060708)), 0x0807060504030201u);
  EXPECT_EQ(S(TIPAddress::Loopback()->ToString()), "127.0.0.1");
  EXPECT_EQ(S(TIPAddress::Broadcast()->ToString()), "255.255.255.255");
  // The numeric constructor accepts all bits set, unlike the text 4294967295, which the parser
  // refuses.
  EXPECT_EQ(S(TIPAddress(int32_t(-1)).ToString()), "255.255.255.255");

  const auto LAny = TIPAddress::Any();
  const TIPAddress LZero(uint32_t(0));
  // Two distinct objects with the same value compare equal, so the comparison is on the address
  // and not on the pointer.
  EXPECT_TRUE(TIPAddress::Equal(LAny.get(), &LZero));
  EXPECT_FALSE(TIPAddress::Equal(LAny.get(), nullptr));
  EXPECT_FALSE(TIPAddress::Equal(nullptr, LAny.get()));
  // Two nulls are not equal either, so Equal cannot serve to test that both addresses are absent.
  EXPECT_FALSE(TIPAddress::Equal(nullptr, nullptr));
  EXPECT_FALSE(TIPAddress::Equal(a.get(), LAny.get()));

  for (const auto& [t, b] : std::map<std::u16string, bool>{{u"127.0.0.2", true},
                                                           {u"127.255.255.255", true},
                                                           {u"128.0.0.1", false},
                                                           {u"1.0.0.127", false}})
    EXPECT_EQ(TIPAddress::Parse(t)->IsLoopback(), b) << S(t);
}

TEST(CvIPAddress, ClassesDesPorts) {
  struct TCas {
    const char16_t* Port;
    int32_t Protocole;
    TypeClassePort Classe;
    int32_t Numero;
  };
  // Valid ports run from 1 to 49151 and dynamic ones from 49152 to 65535. An out-of-range number
  // is still reported, as -5 and 70000 show, but 99999999999 does not fit in 32 bits and ends as
  // an unknown service with number 0. A name is looked up for the given protocol, so http with
  // protocol 7 finds nothing.
  for (const auto& c : {TCas{u"8080", CProtocolePortTcp, CP_PortValide, 8080},
                        TCas{u"1", CProtocolePortTcp, CP_PortValide, 1},
                        TCas{u"49151", CProtocolePortUdp, CP_PortValide, 49151},
                        TCas{u"49152", CProtocolePortTcp, CP_PortDynamique, 49152},
                        TCas{u"50000", CProtocolePortTcp, CP_PortDynamique, 50000},
                        TCas{u"65535", CProtocolePortTcp, CP_PortDynamique, 65535},
                        TCas{u"0", CProtocolePortTcp, CP_HorsLimites, 0},
                        TCas{u"-5", CProtocolePortTcp, CP_HorsLimites, -5},
                        TCas{u"70000", CProtocolePortTcp, CP_HorsLimites, 70000},
                        TCas{u"http", CProtocolePortTcp, CP_PortValide, 80},
                        TCas{u"domain", CProtocolePortUdp, CP_PortValide, 53},
                        TCas{u"http", 7, CP_ServiceInconnu, 0},
                        TCas{u"service-qui-n-existe-pas", CProtocolePortTcp, CP_ServiceInconnu, 0},
                        TCas{u"", CProtocolePortTcp, CP_ServiceInconnu, 0},
                        TCas{u"99999999999", CProtocolePortTcp, CP_ServiceInconnu, 0}}) {
    // The initial -1 appears in no expected result, so a class returned without writing the number
    // is noticed.
    int32_t LNumero = -1;
    EXPECT_EQ(ClasserPort(c.Port, c.Protocole, LNumero), c.Classe) << S(c.Port);
    EXPECT_EQ(LNumero, c.Numero) << S(c.Port);
  }
  // The protocol is given here as the text of its number, 6 for TCP, and the entry found carries
  // the name.
  const auto LHttp = ChercherService(u"http", u"6");
  ASSERT_TRUE(LHttp);
  EXPECT_EQ(LHttp->Port, 80);
  EXPECT_EQ(S(LHttp->Protocole), "tcp");
}

// The name the system gives to this program.
UString NomDuProgrammeEssai() {
  char LChemin[4096];
  // readlink adds no terminating zero, so the string is built from the returned length; a failure
  // returns -1 and yields an empty name.
  const ssize_t n = ::readlink("/proc/self/exe", LChemin, sizeof(LChemin) - 1);
  std::string r(LChemin, n > 0 ? size_t(n) : 0);
  // Without a slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole text.
  return DepuisUtf8(r.substr(r.rfind('/') + 1));
}

// A socket of the test bound to a free port of 127.0.0.1.
struct TSocketEssai {
  int Fd = -1;
  uint16_t Port = 0;
  explicit TSocketEssai(int AType) {
    // SOCK_CLOEXEC keeps the descriptor out of any program started by exec, which would otherwise
    // hold the port as well.
    Fd = ::socket(AF_INET, AType | SOCK_CLOEXEC, 0);
    // The port stays 0 from the zero initialisation, which asks the system to choose a free one at
    // bind.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t t = sizeof(a);
    // The order of the calls matters: bind picks the port, listen applies to the stream socket
    // only, and getsockname then overwrites the address with the port really assigned. The ||
    // stops at the first failure.
    if (Fd < 0 || ::bind(Fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 ||
        (AType == SOCK_STREAM && ::listen(Fd, 1) != 0) ||
        ::getsockname(Fd, reinterpret_cast<sockaddr*>(&a), &t) != 0)
      throw std::runtime_error("socket d'essai");
    Port = ntohs(a.sin_port);
  }
  // Closing releases the port, which the last part of the next test relies on to get a number
  // without an owner.
  ~TSocketEssai() { ::close(Fd); }
};

// The test process holds the ports itself, so the expected owner is its own executable.
TEST(CvIPAddress, ProgrammeQuiTientUnPort) {
  UString LNom = u"reste";
  {
    TSocketEssai LTcp(SOCK_STREAM);
    EXPECT_TRUE(ProgrammeDuPortTcp(LTcp.Port, LNom));
    EXPECT_EQ(S(LNom), S(NomDuProgrammeEssai()));
    TSocketEssai LUdp(SOCK_DGRAM);
    // Cleared so that the name found for TCP cannot pass for the UDP result, since both are the
    // same program.
    LNom.clear();
    EXPECT_TRUE(ProgrammeDuPortUdp(LUdp.Port, LNom));
    EXPECT_EQ(S(LNom), S(NomDuProgrammeEssai()));
  }
  // A port nobody holds any more.
  uint16_t LPort;
  {
    TSocketEssai LLibere(SOCK_DGRAM);
    LPort = LLibere.Port;
  }
  // A failed lookup must empty the name, which a variable that was already empty could not show.
  LNom = u"reste";
  EXPECT_FALSE(ProgrammeDuPortUdp(LPort, LNom));
  EXPECT_TRUE(LNom.empty());
}

TEST(CvIPAddress, AdressesEtNomDeLaMachine) {
  const auto LTextes = ListerAdressesIpLocales();
  const auto LNombres = ListerAdressesIpLocalesNumeriques();
  // The two lists run in parallel, entry i of one being the same address as entry i of the other.
  // The size is asserted first because the loop indexes both with one counter.
  ASSERT_EQ(LTextes.size(), LNombres.size());
  for (size_t i = 0; i < LTextes.size(); ++i) {
    const auto a = TIPAddress::Parse(LTextes[i]);
    ASSERT_TRUE(a) << S(LTextes[i]);
    EXPECT_EQ(a->Address(), LNombres[i]);
  }
  // The zeroed array and the size reduced by one leave a final zero even if the host name gets
  // truncated.
  char LHote[256] = {};
  ASSERT_EQ(::gethostname(LHote, sizeof(LHote) - 1), 0);
  const std::string LComplet = S(NomCompletMachine());
  EXPECT_EQ(LComplet.substr(0, strlen(LHote)), LHote);
  // The full name is either the bare host name or the host name followed by a dot and a domain.
  // For a host "srv", "srv.lan" passes and "srv2" does not.
  EXPECT_TRUE(LComplet.size() == strlen(LHote) || LComplet[strlen(LHote)] == '.') << LComplet;
}

TypeParametresPublication Publication(const char16_t* AMachine, bool AChiffre,
                                      const char16_t* APort, const char16_t* ARacine) {
  TypeParametresPublication p;
  p.NomMachineLocal = AMachine;
  p.Chiffre = AChiffre;
  p.PortTcpEcoute = APort;
  p.Racine = ARacine;
  return p;
}

TEST(CvIPAddress, UrlDePublicationLocale) {
  struct TCas {
    TypeParametresPublication Parametres;
    const char* Url;
  };
  // The host is lowercased, accented letters included, and the port is written only when it
  // differs from the default of the scheme, 80 or 443. The service name http resolves to 80 and so
  // disappears, as do 0, an unknown name and 70000. A root is enclosed in slashes, an empty root
  // adds nothing, and an empty machine name gives an empty URL.
  for (const auto& c : {TCas{Publication(u"SRV", false, u"8080", u"kiv"), "http://srv:8080/kiv/"},
                        TCas{Publication(u"SRV", false, u"0", u"kiv"), "http://srv/kiv/"},
                        TCas{Publication(u"SRV", false, u"inconnu", u"kiv"), "http://srv/kiv/"},
                        TCas{Publication(u"SRV", false, u"70000", u""), "http://srv"},
                        TCas{Publication(u"Srv", true, u"443", u"kiv"), "https://srv/kiv/"},
                        TCas{Publication(u"Srv", true, u"8443", u""), "https://srv:8443"},
                        TCas{Publication(u"ÉCOLE", false, u"http", u"a"), "http://école/a/"},
                        TCas{Publication(u"", false, u"8080", u"kiv"), ""}})
    EXPECT_EQ(S(UrlPublicationLocale(c.Parametres)), c.Url);
  // The port used when the text is no valid port is 80.
  EXPECT_EQ(DecomposerUrl(UrlPublicationLocale(Publication(u"SRV", false, u"0", u"kiv"))).PortTcp,
            80);
}

TEST(CvIPAddress, MemoriserLAdressePublique) {
  struct TCas {
    const char16_t* Tapee;
    const char* Gardee;  // "" : AdressePublique emptied
  };
  for (const auto& c :
       {TCas{u"http://SRV:8080/kiv", ""}, TCas{u"  http://srv:8080/kiv/ ", ""}, TCas{u"", ""},
        TCas{u"http://ecole.example.org/kiv", "http://ecole.example.org/kiv/"},
        TCas{u"https://SRV:8080/kiv", "https://srv:8080/kiv/"},
        TCas{u"http://srv:8080", "http://srv:8080/"}}) {
    TypeParametresPublication p = Publication(u"SRV", false, u"8080", u"kiv");
    p.AdressePublique = u"ancienne";
    MemoriserUrlPublique(p, c.Tapee);
    EXPECT_EQ(S(p.AdressePublique), c.Gardee) << S(c.Tapee);
  }
  TypeParametresPublication p = Publication(u"SRV", false, u"8080", u"kiv");
  p.AdressePublique = u"ancienne";
  // Without a scheme the text is refused, and the previous address must survive the exception.
  EXPECT_THROW(MemoriserUrlPublique(p, u"srv:8080/kiv"), EExceptionWinhttp);
  EXPECT_EQ(S(p.AdressePublique), "ancienne");
}

// The settings of a table of servers, by article.
class TServeursEssai : public TObjetInterfacable, public virtual IParametresPublicationServeurs {
 public:
  TS_CLASSE(TServeursEssai, TObjetInterfacable)
  TS_INTERFACES(IParametresPublicationServeurs)
  TServeursEssai() : TObjetInterfacable(true) {}
  std::map<uint32_t, TypeParametresPublication> Articles;
  // Makes writes fail while reads still succeed, to reach the second failure point of a read,
  // change and write-back sequence.
  bool RefuserEcriture = false;
  bool LireParametresPublication(uint32_t AArticle,
                                 TypeParametresPublication& AParametres) override {
    auto it = Articles.find(AArticle);
    if (it == Articles.end()) return false;
    // The caller receives a copy, so its changes reach the table only through
    // EcrireParametresPublication.
    AParametres = it->second;
    return true;
  }
  bool EcrireParametresPublication(uint32_t AArticle,
                                   const TypeParametresPublication& AParametres) override {
    auto it = Articles.find(AArticle);
    // Writing never creates an article: find is used because operator[] would insert the missing
    // key.
    if (it == Articles.end() || RefuserEcriture) return false;
    it->second = AParametres;
    return true;
  }
};

TEST(CvIPAddress, PublicationDUnArticle) {
  const auto s = Nouveau<TServeursEssai>();
  s->Articles[3] = Publication(u"SRV", true, u"8443", u"kiv");
  s->Articles[3].AdressesIPLocale = {u"10.0.0.1"};
  EXPECT_EQ(S(UrlPublicationLocale(*s, 3)), "https://srv:8443/kiv/");

  MemoriserUrlPublique(*s, 3, u"https://Ecole.example.org/kiv");
  EXPECT_EQ(S(s->Articles[3].AdressePublique), "https://ecole.example.org/kiv/");
  EXPECT_EQ(s->Articles[3].AdressesIPLocale,
            std::vector<UString>{u"10.0.0.1"});  // the rest is kept
  // This is the article's own local URL, so the public address stored just before is emptied.
  MemoriserUrlPublique(*s, 3, u"https://srv:8443/kiv/");
  EXPECT_TRUE(s->Articles[3].AdressePublique.empty());

  // Article 4 does not exist, so the read returns false, which must surface as an exception and
  // not as an empty URL.
  EXPECT_THROW(UrlPublicationLocale(*s, 4), EInvalidOperation);
  EXPECT_THROW(MemoriserUrlPublique(*s, 4, u"http://a/"), EInvalidOperation);
  // Article 3 can be read, so this exception comes from the refused write.
  s->RefuserEcriture = true;
  EXPECT_THROW(MemoriserUrlPublique(*s, 3, u"http://a/"), EInvalidOperation);
  // A URL that does not parse changes nothing.
  s->RefuserEcriture = false;
  // Writing is allowed again, so only the parse error can keep this value in place.
  s->Articles[3].AdressePublique = u"gardée";
  EXPECT_THROW(MemoriserUrlPublique(*s, 3, u"pas une url"), EExceptionWinhttp);
  EXPECT_EQ(S(s->Articles[3].AdressePublique), "gardée");
}

}  // namespace cvipaddress_test
}  // namespace tessaron
