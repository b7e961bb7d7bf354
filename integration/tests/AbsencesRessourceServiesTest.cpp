// Resource absences through the built server program, on the realistic
// school its writer (ecrire_ecole_sco) wrote: a user who may modify the base
// enters a teacher's absence over two weeks on the grid, the teacher's
// courses are cancelled; she removes the second week; after a restart the
// base file holds the cancellations of the first week only, each belonging
// to an absence. Once for a teacher without substitute courses those weeks,
// once for one with some, which the absence cancels or strips.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "server/ServiceBasePubliee.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace absences_ressource_servies {
namespace {

namespace fs = std::filesystem;

// The weeks of ACours cancelled by absences, in the base read from AFichier;
// the substitute courses the teacher still has in week ASemaine.
struct TEtatLu {
  TypeDomaine Annule;
  bool Orphelines = false;
  int32_t Substituts = 0;
};
const TypeStatutsCours KExceptionnels{TypeStatutCours::EnseignementRemplacement,
                                      TypeStatutCours::EnseignementAnnule,
                                      TypeStatutCours::EnseignementPermanence};
TEtatLu Lire(const fs::path& AFichier, uint32_t ACoursIdent, uint32_t AProfIdent,
             int32_t ASemaine) {
  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  const IPtr<IErreur> e = LLecture.Lire(AFichier.string());
  EXPECT_FALSE(e) << banc::TexteErreur(e);
  TEtatLu r;
  for (uint32_t n : b->XiAnnulationCours()->ListerAnnulationsDeCause(cacAbsence)) {
    const TypeAnnulationCours& x = b->XiAnnulationCours()->Article(n);
    if (!b->XiAbsenceRessource()->TrouverArticle(x.NumeroCauseAnnulation)) r.Orphelines = true;
    if (b->XiCours()->Article(x.NumeroCours).Ident == ACoursIdent)
      r.Annule.AjouterDomaine(x.DomaineAnnulation);
  }
  TypeDomaine LSemaine;
  LSemaine.AjouterSemaine(ASemaine);
  TypeEnsembleCardinal LSubstituts;
  b->XiRelationCoursRessource()->EnsembleCoursDeRessource(
      TypeGenreRessource::Professeur, b->XiProfesseur()->GetNumeroParIdent(AProfIdent), false, {},
      LSemaine, KExceptionnels, LSubstituts);
  r.Substituts = LSubstituts.Count();
  return r;
}

// AAvecSubstituts: a teacher who also has substitute courses those weeks,
// which the absence cancels or strips (their notebooks moved).
void AbsenceRaccourcie(bool AAvecSubstituts) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  const fs::path LBase = essai::FichierBaseServie(LServeur);
  ASSERT_TRUE(essai::EcrireBaseServie(LServeur, {"--taille", "realiste"}));

  // A teacher with a placed ordinary course over weeks w and w + 1, after
  // the teacher's absences.
  // The base as written, kept for the client's side of the numbers: the
  // wire carries Idents, which the client's serialisers take from it.
  uint32_t LProf = 0, LCours = 0, LMotif = 0, LPPS = 0;
  int32_t w = 0;
  TBaseScoEssai b;
  {
    // The reader lets go of the file (its lock) before the server opens it.
    banc::TEcritureBaseEcole LLecture;
    LLecture.Lier(&*b);
    ASSERT_FALSE(LLecture.Lire(LBase.string()));
    LPPS = b->ParametresGrille()->GetPlacesParSemaine();
    const uint32_t LSemaine7 = 7 * b->ParametresGrille()->GetPlacesParJour();
    LMotif =
        b->XiMotifAbsenceRessource()->Article(b->XiMotifAbsenceRessource()->NumeroDeRang(1)).Ident;
    for (uint32_t r : b->XiRelationCoursRessource()->GetNumerosArticles()) {
      const TypeRelationCoursRessource& x = b->XiRelationCoursRessource()->Article(r);
      if (x.GenreRessource != TypeGenreRessource::Professeur) continue;
      const TypeCours& c = b->XiCours()->Article(x.NumeroCours);
      if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
          c.Parente != TypeParenteCours::CoursSimple || c.Etat != TypeEtatCours::Pose)
        continue;
      uint32_t LFin = 0;
      for (uint32_t a :
           b->XiAbsenceRessource()->ListerAbsencesDeRessource(x.NumeroRessource, x.GenreRessource))
        LFin = std::max(LFin, b->XiAbsenceRessource()->Article(a).PlaceFin);
      for (int32_t s = 40; s >= int32_t(LFin / LSemaine7) + 2 && !w; --s)
        if (c.DomaineCours.Contient(s) && c.DomaineCours.Contient(s + 1) &&
            x.DomaineRelation.Contient(s) && x.DomaineRelation.Contient(s + 1))
          w = s;
      if (!w) continue;
      TypeEnsembleCardinal LExceptionnels;
      TypeDomaine LSemaines;
      LSemaines.AjouterIntervalle(w, w + 1);
      b->XiRelationCoursRessource()->EnsembleCoursDeRessource(
          TypeGenreRessource::Professeur, x.NumeroRessource, false, {}, LSemaines, KExceptionnels,
          LExceptionnels);
      if ((LExceptionnels.Count() > 0) != AAvecSubstituts) {
        w = 0;
        continue;
      }
      LProf = x.NumeroRessource;
      LCours = c.Ident;
      break;
    }
  }
  ASSERT_NE(w, 0) << "no teacher to make absent";
  SCOPED_TRACE(AAvecSubstituts ? "avec substituts" : "sans substituts");

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    TClientProtocole LClient(TClientProtocole::ConnecterTcp(u"127.0.0.1", LServeur.PortTcp, false));
    // An absence over substitutes re-plans their courses in one call: longer
    // than an ordinary order in the sanitised build on a loaded machine.
    LClient.DelaiReponseOrdreMs = 600000;
    LClient.EnvoyerHost(GP_Client, u"poste");
    ASSERT_NO_THROW(LClient.Ouvrir(essai::TServeurLanceEssai::KLogin,
                                   essai::TServeurLanceEssai::KMotDePasse,
                                   LServeur.ServeurDonnees));
    TGUID LListe;
    ASSERT_NO_THROW(LListe =
                        LClient.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
    IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServiceAbsenceRessource>();
    const std::vector<TXiClientServeur_*> LTables =
        b->GenresAssoc()->Tables(InfoType<TypeGenreRessource>());
    DeclarerSerialisateurNumeroEtGenreArticle(&*LInfo, u"TraiterSaisieDeRessourceNumeroDuGenre",
                                              u"ANumeroRessource", int32_t(LTables.size()) - 1,
                                              LTables, u"AGenreRessource");
    DeclarerSerialisateurNumeroArticle(&*LInfo, u"TraiterSaisieDeRessourceNumeroDuGenre",
                                       u"ANumeroMotif", b->XiMotifAbsenceRessource());
    auto LAbsences = As<IServiceAbsenceRessource>(LClient.Proxy(LInfo, 1, LListe));
    TypeDomaine LDeux;
    LDeux.AjouterIntervalle(w, w + 1);
    ASSERT_NO_THROW(LAbsences->TraiterSaisieDeRessourceNumeroDuGenre(
        LProf, TypeGenreRessource::Professeur, LMotif, 0, LPPS - 1, LDeux, false, false, false));
    TypeDomaine LSeconde;
    LSeconde.AjouterSemaine(w + 1);
    ASSERT_NO_THROW(LAbsences->TraiterSaisieDeRessourceNumeroDuGenre(
        LProf, TypeGenreRessource::Professeur, 0, 0, LPPS - 1, LSeconde, true, false, false));
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  const TEtatLu e = Lire(LBase, LCours, b->XiProfesseur()->Article(LProf).Ident, w);
  TypeDomaine LPremiere, LDeux;
  LPremiere.AjouterSemaine(w);
  LDeux.AjouterIntervalle(w, w + 1);
  // The entry's regrouping may merge the teacher's earlier absences, which
  // makes their cancellations: only the two weeks entered are compared.
  EXPECT_EQ(e.Annule * LDeux, LPremiere) << w;
  EXPECT_FALSE(e.Orphelines);
  // The absent teacher teaches no substitute in the week kept.
  EXPECT_EQ(e.Substituts, 0);
}

TEST(AbsencesRessourceServies, UneAbsenceRaccourcieGardeLesAnnulationsDeSaPremiereSemaine) {
  AbsenceRaccourcie(false);
}

TEST(AbsencesRessourceServies, UneAbsenceSurDesSubstitutsRaccourcie) {
  AbsenceRaccourcie(true);
}

}  // namespace
}  // namespace absences_ressource_servies
}  // namespace tessaron
