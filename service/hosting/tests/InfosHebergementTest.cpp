// The hosting information: the certificate state, the daily purge of expired
// messages (from the record and the file), readers marked once, dates of 0
// not written, texts that cannot be read, and every change told to the
// clients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "service/hosting/InfosHebergement.h"

namespace tessaron {
namespace {

class InfosHebergement : public essai::DossierEssai {
 protected:
  IPtr<TInfosHebergementServeur> Ouvrir(const std::string& AEnfants = {}) {
    if (!AEnfants.empty() || !Existe())
      Ecrire("Tessaron.xcfg",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>" + AEnfants + "</ROOT>");
    return Nouveau<TInfosHebergementServeur>(
        Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg")),
        [this](const TypeInfosHebergement& i) { Envois.push_back(i); },
        [this] { return TDateTime(Maintenant); });
  }
  bool Existe() const { return !Lire("Tessaron.xcfg").empty(); }
  static TypeMessageHebergement Message(const UString& AIdentifiant, double AFin) {
    TypeMessageHebergement m;
    m.Identifiant = AIdentifiant;
    m.StrMessage = u"<b>Maintenance</b>";
    m.DateFinValidite = AFin;
    m.UsersDejaLus.SetEnClair(u"");
    return m;
  }
  static std::vector<UString> Identifiants(const TypeInfosHebergement& AInfos) {
    std::vector<UString> r;
    for (const TypeMessageHebergement& m : AInfos.MessagesHTML) r.push_back(m.Identifiant);
    return r;
  }
  const double Jour = EncoderDate(2026, 3, 10);
  double Maintenant = Jour + 0.5;
  std::vector<TypeInfosHebergement> Envois;
};

TEST_F(InfosHebergement, EtatDuCertificat) {
  IPtr<TInfosHebergementServeur> h = Ouvrir();
  const struct {
    double Date;
    TypeEtatCertificatHebergement Etat;
  } LCas[] = {
      {0, TypeEtatCertificatHebergement::Aucun},
      {Jour + 21, TypeEtatCertificatHebergement::Valide},
      {Jour + 20, TypeEtatCertificatHebergement::BientotExpire},
      {Jour + 1, TypeEtatCertificatHebergement::BientotExpire},
      {Jour, TypeEtatCertificatHebergement::Expire},
      {Jour - 3, TypeEtatCertificatHebergement::Expire},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Date);
    TypeInfosHebergement i;
    i.DateEcheanceCertificat = c.Date;
    h->SetInfos(i);
    EXPECT_EQ(h->EtatCertificat(), c.Etat);
  }
}

// Set: kept, written, told once per change. A message that ends yesterday
// goes from the next read of a new day, and from the file.
TEST_F(InfosHebergement, LeMessageExpireDisparaitLeJourSuivant) {
  IPtr<TInfosHebergementServeur> h = Ouvrir();
  TypeInfosHebergement i;
  i.DateEcheanceHebergement = Jour + 100.25;
  i.MessagesHTML = {Message(u"court", Jour + 0.75), Message(u"long", Jour + 30)};
  h->SetInfos(i);
  ASSERT_EQ(Envois.size(), 1u);
  EXPECT_EQ(Identifiants(Envois[0]), (std::vector<UString>{u"court", u"long"}));
  EXPECT_EQ(Identifiants(h->GetInfos()), (std::vector<UString>{u"court", u"long"}));
  EXPECT_NE(Lire("Tessaron.xcfg").find("court"), std::string::npos);
  Maintenant = Jour + 1.1;
  EXPECT_EQ(Identifiants(h->GetInfos()), std::vector<UString>{u"long"});
  EXPECT_EQ(Lire("Tessaron.xcfg").find("court"), std::string::npos);
  // Read back (a restart): the date to the second, the remaining message.
  const TypeInfosHebergement r = Ouvrir()->GetInfos();
  EXPECT_DOUBLE_EQ(double(r.DateEcheanceHebergement), Jour + 100.25);
  EXPECT_EQ(Identifiants(r), std::vector<UString>{u"long"});
  EXPECT_EQ(r.MessagesHTML[0].StrMessage, u"<b>Maintenance</b>");
  EXPECT_EQ(Envois.size(), 1u);
}

// Each login once, whatever its characters; other messages untouched.
TEST_F(InfosHebergement, MarquerLuDeuxFoisGardeUneEntree) {
  IPtr<TInfosHebergementServeur> h = Ouvrir();
  TypeInfosHebergement i;
  i.MessagesHTML = {Message(u"a", Jour + 5), Message(u"b", Jour + 5)};
  h->SetInfos(i);
  TypeLoginChiffre LJean, LAutre;
  LJean.SetEnClair(u"jean");
  LAutre.SetEnClair(u"x;y\\z");
  h->MarquerLesMessagesLus(LJean, {u"a"});
  h->MarquerLesMessagesLus(LJean, {u"a"});
  h->MarquerLesMessagesLus(LAutre, {u"a", u"absent"});
  EXPECT_EQ(Envois.size(), 4u);
  const TypeInfosHebergement r = Ouvrir()->GetInfos();
  ASSERT_EQ(r.MessagesHTML.size(), 2u);
  EXPECT_EQ(DecouperLoginsHebergement(r.MessagesHTML[0].UsersDejaLus.GetEnClair()),
            (std::vector<UString>{u"jean", u"x;y\\z"}));
  EXPECT_EQ(r.MessagesHTML[1].UsersDejaLus.GetEnClair(), u"");
}

// Dates of 0 are not written and read back 0; texts that cannot be read
// give 0 and empty; a date the file cannot hold is refused, changing nothing.
TEST_F(InfosHebergement, DatesNullesEtTextesIllisibles) {
  IPtr<TInfosHebergementServeur> h = Ouvrir();
  h->SetInfos(TypeInfosHebergement{});
  EXPECT_EQ(Lire("Tessaron.xcfg").find("DATEECHEANCE"), std::string::npos);
  EXPECT_EQ(double(Ouvrir()->GetInfos().DateEcheanceCertificat), 0);
  h = Ouvrir(
      "<HEBERGEMENT "
      "VERSION=\"1\"><DATEECHEANCEHEBERGEMENT>2026-13-01T00:00:00</DATEECHEANCEHEBERGEMENT>"
      "<DATEECHEANCECERTIFICAT>2026-04-01T12:30:00+02:00</"
      "DATEECHEANCECERTIFICAT><MESSAGES><MESSAGE>"
      "<IDENTIFIANT>m</IDENTIFIANT><DATEFINVALIDITE>2026-03-20</DATEFINVALIDITE><USERSDEJALUS>XYZ</"
      "USERSDEJALUS>"
      "</MESSAGE></MESSAGES></HEBERGEMENT>");
  const TypeInfosHebergement r = h->GetInfos();
  EXPECT_EQ(double(r.DateEcheanceHebergement), 0);
  EXPECT_DOUBLE_EQ(double(r.DateEcheanceCertificat), EncoderDate(2026, 4, 1) + 0.5 + 1.0 / 48);
  ASSERT_EQ(r.MessagesHTML.size(), 1u);
  EXPECT_EQ(r.MessagesHTML[0].StrMessage, u"");
  EXPECT_EQ(r.MessagesHTML[0].UsersDejaLus.GetEnClair(), u"");
  const std::string LAvant = Lire("Tessaron.xcfg");
  TypeInfosHebergement LHors;
  LHors.DateEcheanceHebergement = 1e9;
  EXPECT_THROW(h->SetInfos(LHors), ERangeError);
  EXPECT_EQ(Lire("Tessaron.xcfg"), LAvant);
  EXPECT_EQ(Identifiants(h->GetInfos()), std::vector<UString>{u"m"});
  EXPECT_TRUE(Envois.size() == 1u);
}

}  // namespace
}  // namespace tessaron
