// The publication records, zones and recesses of the served base, called
// over loopback by the built server program's clients: a record the
// modifying user creates and re-dates answers again after a restart, its
// deletion then holds and a second one fails; a zone's deletion and the
// move of a recess are an administrator's; the new base has its day's
// timetable sequences, which an administrator rebuilds from whole records
// that cross in the stored form of the client's copy. A client of a kind
// the school services are offered to gets them from the list's
// proxy-management service; another kind does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/interfaces/structure/ServiceSco_Zone.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_Zone.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

using essai::Refus;
namespace essai_publications_servies {
namespace {

using S = essai::TServeurLanceEssai;

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t w : ASemaines) d.AjouterSemaine(w);
  return d;
}

TEST(PublicationsServies, LesServicesDeLEcoleListesAuxSeulsGenresDeClientVoulus) {
  S LServeur{essai::ProgrammeServeur()};
  // The client's copy of the base binds the services' stored tables.
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  const std::filesystem::path LFichierCopie = LServeur.Instance / "CopieClient.kiv";
  std::filesystem::copy_file(LServeur.Instance / "Bases/Tessaron.kiv", LFichierCopie);
  essai::TBaseServieRelue LCopie(LFichierCopie);
  ASSERT_EQ(LCopie.Erreur, "");
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    const IPtr<IContexteSerialisation> LContexte =
        Nouveau<TContexteSerialisationNetBase>(LCopie.Net());
    // Bits 1 and 3 (2 and 8) are the school services' kinds; 4 is neither.
    for (const auto& LCas :
         {std::pair{2u, true}, std::pair{8u, true}, std::pair{4u, false}, std::pair{1u, false}}) {
      const uint32_t LGenre = LCas.first;
      const bool LListee = LCas.second;
      SCOPED_TRACE(LGenre);
      TListeProxiesServicesInvocables LRecus;
      ASSERT_EQ(Refus([&] { c.Client.RecupererProxies(1, c.Liste, LGenre, LRecus, LContexte); }),
                "(rien)");
      EXPECT_EQ(LRecus.ProxyRecense(IServicePublication::IID), LListee);
      EXPECT_EQ(LRecus.ProxyRecense(IServiceZone::IID), LListee);
    }
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

// The day's timetable sequences of the restarted base, "position:code"
// with E when shown on screen and I when printed.
std::vector<std::string> SequencesHoraires(TBaseXiSco* B) {
  std::vector<TypeSequenceHoraire> t;
  B->XiSequenceHoraire()->TableauSequencesHoraires(t);
  std::vector<std::string> r;
  for (const TypeSequenceHoraire& x : t)
    r.push_back(std::to_string(x.Sequence) + ":" + VersUtf8(x.Code) +
                (x.AffichageEcran ? "E" : "") + (x.AffichageImpression ? "I" : ""));
  return r;
}

TEST(PublicationsServies, UnAdministrateurReconstruitLaJourneeDepuisDesEnregistrements) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  const std::filesystem::path LFichierCopie = LServeur.Instance / "CopieClient.kiv";
  std::filesystem::copy_file(LServeur.Instance / "Bases/Tessaron.kiv", LFichierCopie);
  essai::TBaseServieRelue LCopie(LFichierCopie);
  ASSERT_EQ(LCopie.Erreur, "");
  const uint32_t LSequences = LCopie->ParametresGrille()->GetSequencesParJour();
  ASSERT_GE(LSequences, 3u);
  std::vector<TypeSequenceHoraire> LDeux(2);
  LDeux[0].Code = u"M1";
  LDeux[0].AffichageImpression = true;
  LDeux[1].Ident = 4242;
  LDeux[1].Sequence = 9;
  LDeux[1].Code = u"M2";
  LDeux[1].AffichageEcran = true;

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  for (const bool LAdministrateur : {false, true}) {
    SCOPED_TRACE(LAdministrateur);
    auto c = LAdministrateur ? std::make_unique<essai::TClientBaseServie>(
                                   LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur)
                             : std::make_unique<essai::TClientBaseServie>(LServeur);
    TListeProxiesServicesInvocables LRecus;
    ASSERT_EQ(Refus([&] {
                c->Client.RecupererProxies(1, c->Liste, 2, LRecus,
                                           Nouveau<TContexteSerialisationNetBase>(LCopie.Net()));
              }),
              "(rien)");
    const auto s = As<IServiceSequenceHoraire>(LRecus.GetProxy(IServiceSequenceHoraire::IID));
    ASSERT_TRUE(s);
    const std::string m = Refus([&] { s->InitialiserSequencesDepuis(LDeux); });
    if (LAdministrateur)
      EXPECT_EQ(m, "(rien)");
    else
      EXPECT_NE(m.find("refusé"), std::string::npos) << m;
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  std::vector<std::string> LAttendues{"0:M1I", "1:M2E"};
  for (uint32_t i = 2; i < LSequences; ++i) LAttendues.push_back(std::to_string(i) + ":");
  EXPECT_EQ(SequencesHoraires(b.operator->()), LAttendues);
}

TEST(PublicationsServies, UnEnregistrementRedateRepondApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LClasse = 0, p = 0, z = 0, r = 0;
  {
    essai::TClientBaseServie c(LServeur);
    ASSERT_EQ(Refus([&] { c.Service<IServiceClasse>()->Creer(u"4A", false, LClasse); }), "(rien)");
    // The resource travels as its kind, then its number: the client's
    // numbers are Idents already (no table on this side).
    IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServicePublication>();
    const std::vector<TXiClientServeur_*> LSansTables(size_t(InvalideEx), nullptr);
    DeclarerSerialisateurNumeroEtGenreArticle(&*LInfo, u"Creer", u"ANumeroRessource",
                                              int32_t(LSansTables.size()) - 1, LSansTables,
                                              u"AGenreRessourceEx");
    auto s = As<IServicePublication>(c.Client.Proxy(LInfo, 1, c.Liste));
    ASSERT_EQ(Refus([&] {
                s->Creer(ClasseEx, LClasse, gpKivHTML, TDateTime(46000), Semaines({3, 4}), 0, p);
              }),
              "(rien)");
    ASSERT_NE(p, 0u);
    EXPECT_EQ(Refus([&] { s->ModifierDates(p, TDateTime(46010), Semaines({4, 5})); }), "(rien)");

    auto LZones = c.Service<IServiceZone>();
    ASSERT_EQ(Refus([&] { LZones->Creer(u"Nord", z); }), "(rien)");
    EXPECT_NE(Refus([&] { LZones->Supprimer(z, false); }).find("refusé"), std::string::npos);
    auto LRecreations = c.Service<IServiceRecreation>();
    ASSERT_EQ(Refus([&] { LRecreations->Creer(u"Pause", 2, true, OCR_Utilisateur, r); }), "(rien)");
    EXPECT_NE(Refus([&] { LRecreations->ModifierPlaceDePreexistante(r, 3); }).find("refusé"),
              std::string::npos);
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  {
    essai::TBaseServieRelue b(LServeur);
    ASSERT_EQ(b.Erreur, "");
    const uint32_t n = b->XiPublication()->GetNumeroParIdent(p);
    ASSERT_NE(n, 0u);
    const auto& d = b->XiPublication()->Article(n).DatesPublication;
    EXPECT_EQ(d[2].Valeur, 46000);
    EXPECT_EQ(d[3].Valeur, 46010);
    EXPECT_EQ(d[4].Valeur, 46010);
    EXPECT_NE(b->XiZone()->GetNumeroParIdent(z), 0u);
    EXPECT_NE(b->XiRecreation()->GetNumeroParIdent(r), 0u);
    EXPECT_EQ(static_cast<uint32_t>(b->XiSequenceHoraire()->NbArticles()),
              b->ParametresGrille()->GetSequencesParJour());
  }

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    auto s = c.Service<IServicePublication>();
    EXPECT_EQ(Refus([&] { s->ModifierDates(p, TDateTime(46020), Semaines({6})); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->Supprimer(p); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->Supprimer(p); }), "Article inexistant");
    essai::TClientBaseServie a(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    EXPECT_EQ(Refus([&] { a.Service<IServiceZone>()->Supprimer(z, false); }), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->XiPublication()->GetNumeroParIdent(p), 0u);
  EXPECT_EQ(b->XiZone()->GetNumeroParIdent(z), 0u);
}

}  // namespace
}  // namespace essai_publications_servies
}  // namespace tessaron
