// Access rights from SDDL texts, the administrators group and the peer
// credentials of Unix-domain sockets.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/MagasinCles.h"
#include "service/application/Administrateurs.h"
#include "service/pipes/I_DroitsWindows.h"
#include "service/pipes/PointDAttacheTubesNommes.h"

namespace tessaron {
namespace test_droits_windows {
namespace {

// Checks how SDDL texts become an owner, a group and a mode, who is then let in, and how the
// administrators group is looked up. It also covers peer credentials read from sockets, and the
// names and socket paths of pipes. Many results depend on the administrators group in the key
// store, so the tests that need a given group write it first with NommerGroupeAdministrateurs.
// Expected values that depend on the account running the tests are computed at run time.
constexpr gid_t KSansGroupe = static_cast<gid_t>(-1);

// The administrators group names a group of the machine (the caller's).
void NommerGroupeAdministrateurs(const std::string& ANom) {
  TValeurRegistre v;
  v.Chaine = DepuisUtf8(ANom);
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Securite",
                             u"GroupeAdministrateurs", v);
}

std::string NomGroupe(gid_t AGid) {
  // Null when the machine has no entry for this gid. The name lies in static storage that a later
  // call may overwrite, so it is returned as a copy.
  const group* g = ::getgrgid(AGid);
  return g ? g->gr_name : "";
}

class DroitsWindows : public essai::DossierEssai {};

TEST_F(DroitsWindows, EveryValidDescriptorGivesTheOwnerAndTheGroupNeverTheWorld) {
  // A name that matches no group leaves descriptors without a G: part with no group at all, which
  // is why most rows expect KSansGroupe and 0700.
  NommerGroupeAdministrateurs("groupe-absent-de-la-machine");
  struct TCas {
    const char16_t* Sddl;
    uid_t Proprietaire;
    gid_t Groupe;
    mode_t Mode;
  };
  const uid_t LMoi = ::geteuid();
  // The owner comes from O: or else is the caller, and S-1-22-1-n and S-1-22-2-n stand for uid n
  // and gid n. Only the row that names a group opens the mode to 0770; full access for WD adds
  // nothing for others.
  const TCas LCas[] = {
      {u"D:NO_ACCESS_CONTROL", LMoi, KSansGroupe, 0700},
      {u"D:(A;;GA;;;WD)", LMoi, KSansGroupe, 0700},
      {u"D:(D;;GA;;;NU)(A;;GA;;;WD)", LMoi, KSansGroupe, 0700},
      {u"D:P(A;OICI;GA;;;SY)(A;OICI;GA;;;BA)(A;;0x1f01ff;;;AU)", LMoi, KSansGroupe, 0700},
      {u"O:SYG:SYD:(A;;GA;;;SY)", 0, KSansGroupe, 0700},
      {u"O:S-1-22-1-4321D:(A;;GA;;;OW)", 4321, KSansGroupe, 0700},
      {u"G:S-1-22-2-1234D:(A;;GRGW;;;S-1-22-2-1234)", LMoi, 1234, 0770},
      {u"S:(ML;;NW;;;LW)D:(A;;GA;;;WD)", LMoi, KSansGroupe, 0700},
  };
  for (const auto& c : LCas) {
    auto d = CreerDroitsWindows(c.Sddl, true);
    const TypeAttributsSecurite& a = *d->AttributsSecurite();
    EXPECT_EQ(d->DescripteurSecurite(), c.Sddl);
    EXPECT_EQ(a.Proprietaire, c.Proprietaire) << VersUtf8(c.Sddl);
    EXPECT_EQ(a.Groupe, c.Groupe) << VersUtf8(c.Sddl);
    EXPECT_EQ(a.Mode, c.Mode) << VersUtf8(c.Sddl);
    EXPECT_TRUE(a.Heritable);
    // Stated apart from the table so that a new row cannot grant rights to others: 0770 & 07 is 0,
    // while 0775 & 07 would be 5.
    EXPECT_EQ(a.Mode & 07, 0u) << VersUtf8(c.Sddl);
  }
}

TEST_F(DroitsWindows, TheAdministratorsGroupOfTheKeyStoreIsTheDefaultGroup) {
  // The caller's own group is used because it needs no fixed group name on the machine.
  const gid_t LGid = ::getegid();
  NommerGroupeAdministrateurs(NomGroupe(LGid));
  auto d = CreerDroitsWindows(u"D:NO_ACCESS_CONTROL", false);
  EXPECT_EQ(d->AttributsSecurite()->Groupe, LGid);
  EXPECT_EQ(d->AttributsSecurite()->Mode, 0770u);
}

TEST_F(DroitsWindows, AnInvalidTextRaisesWithTheText) {
  // The rows vary the fault: unknown section, account or entry type, a missing field or
  // parenthesis, a group SID as owner and the reverse, wrong case, bad digits, and a uid too large
  // for 32 bits.
  const char16_t* LInvalides[] = {
      u"",
      u"X:(A;;GA;;;WD)",
      u"D:(A;;GA;;;ZZ)",
      u"D:(A;;GA;;WD)",
      u"D:(Q;;GA;;;WD)",
      u"D:(A;;GA;;;WD",
      u"O:S-1-22-2-5",
      u"G:S-1-22-1-5",
      u"D:(A;;ga;;;WD)",
      u"D:(A;;0xZZ;;;WD)",
      u"O:",
      u"D:NO_ACCESS_CONTROLX",
      u"D:(A;;GA;;;S-1-)",
      u"O:S-1-22-1-99999999999",
  };
  for (const char16_t* t : LInvalides) {
    try {
      CreerDroitsWindows(t, false);
      // Reached only if the call returns, so a text wrongly accepted is reported and the loop goes
      // on to the next one.
      ADD_FAILURE() << "accepted: " << VersUtf8(t);
    } catch (const Exception& e) {
      const std::string m = VersUtf8(e.Message());
      // rfind from position 0 can only match at the start, which makes this a prefix test.
      EXPECT_EQ(m.rfind("Le descripteur de sécurité n'a pas pu être créé [0x00000016] : ", 0), 0u)
          << m;
      EXPECT_NE(m.find("\"" + VersUtf8(t) + "\""), std::string::npos) << m;
    }
  }
}

TEST_F(DroitsWindows, LetsInRootTheOwnerAndTheGroupsMembersOnly) {
  NommerGroupeAdministrateurs("groupe-absent-de-la-machine");
  auto d = CreerDroitsWindows(u"O:S-1-22-1-4321G:S-1-22-2-1234D:(A;;GA;;;WD)", false);
  struct TCas {
    uid_t Utilisateur;
    gid_t Groupe;
    bool Admis;
  };
  // 4322 is not the owner, so its two rows differ by the group alone: 1234 is let in and 99 is
  // not.
  const TCas LCas[] = {
      {0, 99, true}, {4321, 99, true}, {4322, 1234, true}, {4322, 99, false}, {65534, 65534, false},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(d->Autorise(c.Utilisateur, c.Groupe), c.Admis) << c.Utilisateur << "/" << c.Groupe;
  // Without a group, only root and the owner.
  auto e = CreerDroitsWindows(u"O:S-1-22-1-4321D:(A;;GA;;;WD)", false);
  // The caller's own group gives no access when the descriptor has none.
  EXPECT_FALSE(e->Autorise(4322, ::getegid()));
  EXPECT_TRUE(e->Autorise(4321, 0));
}

class Administrateurs : public essai::DossierEssai {};

TEST_F(Administrateurs, TheGroupIsASettingWithItsDefault) {
  EXPECT_EQ(NomGroupeAdministrateurs(), "tessaron-admin");
  NommerGroupeAdministrateurs("");
  EXPECT_EQ(NomGroupeAdministrateurs(), "tessaron-admin");
  NommerGroupeAdministrateurs("equipe");
  EXPECT_EQ(NomGroupeAdministrateurs(), "equipe");
}

TEST_F(Administrateurs, MembersAreRootAndTheAccountsOfTheGroup) {
  NommerGroupeAdministrateurs("groupe-absent-de-la-machine");
  EXPECT_TRUE(EstMembreAdministrateurs(0, 12345));
  EXPECT_FALSE(EstMembreAdministrateurs(65534, 65534));
  // The group of "nobody"'s primary group, then of another group.
  const gid_t LGidPersonne = 65534;
  // The checks above have already run; only those that need a name for this gid are skipped.
  if (NomGroupe(LGidPersonne).empty()) GTEST_SKIP() << "no group 65534 on this machine";
  NommerGroupeAdministrateurs(NomGroupe(LGidPersonne));
  EXPECT_TRUE(EstMembreAdministrateurs(65534, 65534));
  EXPECT_TRUE(EstMembreAdministrateurs(4242, 65534));  // primary group given by the caller
  // Same uid as the line before, so the refusal shows that the gid made the difference.
  EXPECT_FALSE(EstMembreAdministrateurs(4242, 4242));
  // The form without arguments judges the running process, so the expected value follows its
  // effective ids and holds for root as for an ordinary account.
  EXPECT_EQ(EstMembreAdministrateurs(), ::geteuid() == 0 || ::getegid() == LGidPersonne);
}

TEST(IdentitePair, ReadsTheCredentialsOfTheOtherEndOnly) {
  int s[2];
  // Both ends belong to this process, so the peer's credentials must be the test's own.
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
  TypeIdentitePair i;
  ASSERT_TRUE(LireIdentitePair(s[0], i));
  EXPECT_EQ(i.Processus, ::getpid());
  EXPECT_EQ(i.Utilisateur, ::geteuid());
  EXPECT_EQ(i.Groupe, ::getegid());
  ::close(s[0]);
  ::close(s[1]);
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  // A pipe is not a socket and has no peer credentials to read.
  EXPECT_FALSE(LireIdentitePair(p[0], i));
  const int n = ::socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_FALSE(LireIdentitePair(n, i));  // not connected
  for (int f : {p[0], p[1], n}) ::close(f);
}

class NomsTubes : public essai::DossierEssai {};

TEST_F(NomsTubes, AnnouncementNamesAndSocketPaths) {
  // Four components appear in the name: the fifth is left out, and those not given are written as
  // 0.
  EXPECT_EQ(NomTubeSignalement(u"A", u"B", u"C", TypeVersion{1, 2, 3, 4, 5}),
            u"\\\\.\\pipe\\Corvalis\\A\\B\\C\\1.2.3.4");
  EXPECT_EQ(NomTubeSignalement(u"A", u"B", u"C", TypeVersion{7}),
            u"\\\\.\\pipe\\Corvalis\\A\\B\\C\\7.0.0.0");
  const std::string p =
      CheminSocketTube(u"\\\\.\\pipe\\Corvalis\\Serveur\\Nom tres long " + UString(300, u'x'));
  EXPECT_EQ(p.rfind(DossierTubes() + "/", 0), 0u);
  // The file name has 37 characters however long the pipe name is, which matters because a
  // Unix-domain socket path has a small fixed limit.
  EXPECT_EQ(p.size(), DossierTubes().size() + 1 + 32 + 5);
  // Pipe names ignore case; other names give other sockets.
  EXPECT_EQ(CheminSocketTube(u"\\\\.\\PIPE\\Corvalis\\X"),
            CheminSocketTube(u"\\\\.\\pipe\\corvalis\\x"));
  EXPECT_NE(CheminSocketTube(u"\\\\.\\pipe\\Corvalis\\X"),
            CheminSocketTube(u"\\\\.\\pipe\\Corvalis\\Y"));
}

}  // namespace
}  // namespace test_droits_windows
}  // namespace tessaron
