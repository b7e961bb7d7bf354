// Stored forms of the grading services, the converters of older files and
// the initial records of the exam papers and of the mock-exam periods.
#include <algorithm>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/grading/FormesScoQCMServices.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauPeriodeNotation.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

// Helpers of this unit only: the unit shares a unity batch with others.
namespace qcmsco2 {

// The article of ATable whose record answers ACondition; 0 when none.
template <class T, class F>
uint32_t ChercherArticle(TXiClientServeur<T>* ATable, F ACondition) {
  // A missing table gives the same 0 as a search without a match, so callers need to test only the
  // result.
  if (!ATable) return 0;
  T r;
  // Ranks run from 1 to NbArticles inclusive. The first match by rank wins, later duplicates are
  // ignored, and a record that cannot be read is passed over without being tested.
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    if (ATable->Lire(n, r) && ACondition(r)) return n;
  }
  return 0;
}

}  // namespace qcmsco2

using namespace qcmsco2;

// --- SERVICE.

namespace qcmsco2 {

// The subject's table by the service's kind.
TXiClientServeur_* TableMatiereService(TNetXi& AForme, TypeGenreService AGenre) {
  return TableDeGenre(AForme.GetBase(), InfoType<TypeGenreService>(), AGenre);
}

TXiClientServeur_* TableDe(TNetXi& AForme, const TClasse& AClasse) {
  return AForme.GetBase() ? AForme.GetBase()->GetTableDeClasse(AClasse) : nullptr;
}

// The reading shared by the current and the older layout (but the volume).
template <class TNet>
void LireService(TNetXi& AForme, const TNet& s, TypeService& m, IPtr<IErreur>& e) {
  // The kind has to be set before the subject is translated, since it selects the table in which
  // IdentMatiere is looked up.
  m.GenreService = s.EstService ? GS_Matiere : GS_SousMatiere;
  m.Visible = true;
  m.NumeroMatiere = TraduireIdentEnNumero(TableMatiereService(AForme, m.GenreService),
                                          s.IdentMatiere, true, AForme.GetTable(), e);
  // At least one of the class and the group must name an article.
  m.NumeroClasse = TraduireIdentEnNumero(TableDe(AForme, TXiClasse::ClasseStatique()),
                                         s.IdentClasse, s.IdentGroupe == 0, AForme.GetTable(), e);
  // The two conditions mirror each other. With class 12 and group 0, the class is required and the
  // group is not; with both at 0, both are required, so the gap is reported rather than accepted.
  m.NumeroGroupe = TraduireIdentEnNumero(TableDe(AForme, TXiGroupe::ClasseStatique()),
                                         s.IdentGroupe, s.IdentClasse == 0, AForme.GetTable(), e);
}

}  // namespace qcmsco2

void TNetService::ApresConversionDepuisNet(const TypeNetService& s, TypeService& m,
                                           IPtr<IErreur>& e, int32_t) {
  LireService(*this, s, m, e);
}

void TNetService::ApresConversionVersNet(const TypeService& m, TypeNetService& s, IPtr<IErreur>& e,
                                         uint32_t, int32_t) {
  // The file keeps the kind as one boolean: a kind other than GS_Matiere is written as false and
  // comes back from LireService as GS_SousMatiere.
  s.EstService = m.GenreService == GS_Matiere;
  s.IdentMatiere = TraduireNumeroEnIdent(TableMatiereService(*this, m.GenreService),
                                         m.NumeroMatiere, true, GetTable(), e);
  s.IdentClasse = TraduireNumeroEnIdent(TableDe(*this, TXiClasse::ClasseStatique()), m.NumeroClasse,
                                        m.NumeroGroupe == 0, GetTable(), e);
  s.IdentGroupe = TraduireNumeroEnIdent(TableDe(*this, TXiGroupe::ClasseStatique()), m.NumeroGroupe,
                                        m.NumeroClasse == 0, GetTable(), e);
  s.IdentRelationMatiereMEFGEP = 0;
}

void TNetServiceScoAvant23_0_0::ApresConversionDepuisNet(const TypeNetServiceScoAvant23_0_0& s,
                                                         TypeService& m, IPtr<IErreur>& e,
                                                         int32_t) {
  LireService(*this, s, m, e);
  // The volume keeps its value until the whole base is read.
  TDictionnaireConvertisseurs* d = GetConvertisseurs();
  // Without a registered converter the volume in places is dropped, but the rest of the service
  // has already been read by LireService.
  if (!d || !d->ContainsKey(KConvertisseurVolumeHoraireService)) return;
  // The places are filed under the stored Ident, not the article number, because Executer later
  // finds the service again by that Ident.
  if (auto* c = dynamic_cast<TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23*>(
          d->Get(KConvertisseurVolumeHoraireService).get()))
    c->Ajouter(s.Ident, s.VolumeHorairePlaces);
}

// Second half of the volume conversion: the places set aside while the services were read become
// durations here, since DureeDePlaces needs the grid settings.
void TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23::Executer() {
  TXiService* t = FBaseXiSco->XiService();
  const TParametresGrille* g = FBaseXiSco->ParametresGrille();
  if (!t || !g) return;
  for (const auto& p : FPlaces) {
    const uint32_t LIdent = p.first, LPlaces = p.second;
    const uint32_t n = t->GetNumeroParIdent(LIdent);
    // An Ident that no longer leads to a service is skipped, and its places are lost without an
    // error.
    if (n == 0) continue;
    Proteger(Format(u"Service %d", {int64_t{LIdent}}), [&] {
      TypeService r;
      // The record is read again in full so that Modifier changes the volume alone and leaves the
      // other fields as they are.
      t->LireExistant(n, r);
      r.VolumeHoraire = g->DureeDePlaces(LPlaces);
      t->Modifier(n, r);
    });
  }
}

// --- Progression elements: the owner teacher.

std::vector<uint32_t> ProfesseursProprietairesProgression(TBaseXiSco& ABase,
                                                          uint32_t AProgression) {
  std::vector<uint32_t> LProfesseurs;
  TXiRelationProgressionProfesseur* t = ABase.XiRelationProgressionProfesseur();
  // Progression 0 means no progression. Without this test it would match relations whose own
  // progression number is 0.
  if (!t || AProgression == 0) return LProfesseurs;
  TypeRelationProgressionProfesseur r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i)
    if (t->Lire(t->NumeroDeRang(i), r) && r.Proprietaire && r.NumeroProgression == AProgression &&
        r.NumeroProfesseur != 0)
      LProfesseurs.push_back(r.NumeroProfesseur);
  // std::unique removes only adjacent duplicates, so the sort must come first: 7, 3, 7 becomes 3,
  // 7, 7 and then 3, 7. The sort also puts the smallest number in front, which
  // ProfesseurProprietaireDossier relies on.
  std::sort(LProfesseurs.begin(), LProfesseurs.end());
  LProfesseurs.erase(std::unique(LProfesseurs.begin(), LProfesseurs.end()), LProfesseurs.end());
  return LProfesseurs;
}

// Goes from the folder to its progression, then to the owners of that progression, and keeps the
// lowest teacher number so that several owners still give a stable answer. It returns 0 when the
// folder cannot be read or has no owner.
uint32_t ProfesseurProprietaireDossier(TBaseXiSco& ABase, uint32_t ADossier) {
  TXiDossierProgression* d = ABase.XiDossierProgression();
  TypeDossierProgression r;
  if (!d || ADossier == 0 || !d->Lire(ADossier, r)) return 0;
  const std::vector<uint32_t> p = ProfesseursProprietairesProgression(ABase, r.NumeroProgression);
  return p.empty() ? 0 : p.front();
}

void TConvertisseurRelationDossierProgressionElementAvant23::Convertir(const TClasse& AClasseTable,
                                                                       IPtr<IErreur>&) {
  // Class descriptors are compared by address. The work is done only for the table of progression
  // and teacher relations, because that is where the owners are looked up.
  if (&AClasseTable != &TXiRelationProgressionProfesseur::ClasseStatique()) return;
  TXiRelationDossierProgressionElement* t = FBaseXiSco->XiRelationDossierProgressionElement();
  if (!t) return;
  // The numbers are copied first so that the walk does not depend on ranks while Modifier is
  // changing the same table.
  std::vector<uint32_t> LNumeros;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) LNumeros.push_back(t->NumeroDeRang(i));
  for (uint32_t n : LNumeros) {
    TypeRelationDossierProgressionElement r;
    if (!t->Lire(n, r)) continue;
    const uint32_t p = ProfesseurProprietaireDossier(*FBaseXiSco, r.NumeroDossierProgression);
    // Without a known owner the stored teacher is kept, and a record that already names the owner
    // is not written again.
    if (p == 0 || p == r.NumeroProfesseur) continue;
    r.NumeroProfesseur = p;
    t->Modifier(n, r);
  }
}

// --- Classes and competence pillars below 21.

void TConvertisseurRelationClassePilierDeCompetenceAvant21::Executer() {
  TXiPilierDeCompetence* LPiliers = FBaseXiSco->XiPilierDeCompetence();
  TXiPalier* LPaliers = FBaseXiSco->XiPalier();
  TXiRelationClassePilierDeCompetence* t = FBaseXiSco->XiRelationClassePilierDeCompetence();
  const uint32_t LMath =
      ChercherArticle(LPiliers, [](const TypePilierDeCompetence& r) { return r.Code == u"MATH"; });
  const uint32_t LCSCT =
      ChercherArticle(LPiliers, [](const TypePilierDeCompetence& r) { return r.Code == u"CSCT"; });
  const uint32_t LP2 =
      ChercherArticle(LPaliers, [](const TypePalier& r) { return r.Code == u"P2"; });
  // A null pillar or level table also ends here, as ChercherArticle turns it into 0. The
  // conversion needs both pillars and the level, or it does nothing.
  if (!t || LMath == 0 || LCSCT == 0 || LP2 == 0) return;
  IPtr<IServiceRelationClassePilierDeCompetence> s =
      ServiceRecense<IServiceRelationClassePilierDeCompetence>(FBaseXiSco);
  if (!s) return;
  // The classes are gathered before anything is created, because Creer adds to the table being
  // walked. A class linked to MATH at P2 gets a CSCT link at P2; one linked to MATH at another
  // level only is left alone.
  std::vector<uint32_t> LClasses;
  TypeRelationClassePilierDeCompetence r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i)
    if (t->Lire(t->NumeroDeRang(i), r) && r.NumeroPilierDeCompetence == LMath &&
        r.NumeroPalier == LP2)
      LClasses.push_back(r.NumeroClasse);
  for (uint32_t c : LClasses) {
    // The try block sits inside the loop so that a class that fails is traced and the following
    // ones are still handled.
    try {
      uint32_t n = 0;
      s->Creer(c, LCSCT, LP2, n);
    } catch (...) {
      TracerEchecArticleInitial(t, c, MessageDe(std::current_exception(), u"?"));
    }
  }
}

// --- Exam papers.

void TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere::CreerArticlesInitiaux(
    bool ARechercheSeule) {
  if (ARechercheSeule) return;
  TXiExamenScolaire* LExamens = FBaseXiSco->XiExamenScolaire();
  TXiMetaMatiere* LMetaMatieres = FBaseXiSco->XiMetaMatiere();
  IPtr<IServiceRelationExamenScolaireMetaMatiere> s =
      ServiceRecense<IServiceRelationExamenScolaireMetaMatiere>(FBaseXiSco);
  if (!LExamens || !LMetaMatieres || !s) return;
  TypeTableauEpreuveBrevet t;
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(t);
  // The index i reads both t and KOriginesMetaMatieresBrevet, so the two must keep the same order,
  // and the second needs at least as many entries as the first.
  for (size_t i = 0; i < t.size(); ++i) {
    const uint32_t LMeta = LMetaMatieres->GetNumeroStd(
        static_cast<TypeOrigineCreationMetaMatiere>(KOriginesMetaMatieresBrevet[i]));
    // LSerie serves both as the column of the paper table and as the creation origin of the exam,
    // so the series values must stay contiguous and match the columns.
    for (uint8_t LSerie = OCES_Pre_SerieGenerale;
         LSerie <= OCES_Pre_SerieProfessionnelleOptionAgricole; ++LSerie) {
      const TypeDonneesEpreuve& p = t[i][LSerie];
      const uint32_t LExamen =
          LExamens->GetNumeroStd(static_cast<TypeOrigineCreationExamenScolaire>(LSerie));
      // An empty code marks a subject that has no paper in this series.
      if (LMeta == 0 || LExamen == 0 || p.Code.empty()) continue;
      try {
        uint32_t LCree = 0;
        s->AjouterMetaMatiereALExamenScolaire(LMeta, LExamen, p.Ordre, p.Code, p.Coefficient,
                                              p.NonCalculee, p.Facultatif || p.DansSocle, LCree);
      } catch (const Exception&) {
        // A refused paper is skipped; the next one is tried.
      }
    }
  }
}

// --- Levels and mock-exam periods.

void TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::CompleterTableVide(
    int32_t ANbArticlesAvant) {
  // Only a table that held no records beforehand is filled; otherwise its existing relations stay
  // untouched.
  if (ANbArticlesAvant != 0) return;
  TXiRelationNiveauPeriodeNotation* t = FBaseXiSco->XiRelationNiveauPeriodeNotation();
  TXiNiveau* LNiveaux = FBaseXiSco->XiNiveau();
  TXiPeriodeNotation* LPeriodes = FBaseXiSco->XiPeriodeNotation();
  if (!t || !LNiveaux || !LPeriodes) return;
  struct TRelation {
    TypeOrigineCreationRelationNiveauperiodeNotation Origine;
    TypeOrigineCreationNiveau Niveau;
    TypeOrigineCreationPeriodeNotation Periode;
  };
  static constexpr TRelation KRelations[] = {
      {OCRNPN_Expl_3iemeBrevetBlanc, OCN_Pre_3EME, OCPN_Expl_BrevetBlanc},
      {OCRNPN_Expl_TerminaleBacBlanc, OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc},
  };
  for (const TRelation& x : KRelations) {
    const uint32_t LNiveau = LNiveaux->GetNumeroStd(x.Niveau);
    const uint32_t LPeriode = ChercherArticle(
        LPeriodes, [&](const TypePeriodeNotation& r) { return r.OrigineCreation == x.Periode; });
    if (LNiveau == 0 || LPeriode == 0) continue;
    // The pair of level and period identifies a relation, both before creation and when looking
    // for it afterwards.
    auto LMeme = [&](const TypeRelationNiveauPeriodeNotation& r) {
      return r.NumeroNiveau == LNiveau && r.NumeroPeriodeNotation == LPeriode;
    };
    uint32_t n = ChercherArticle(t, LMeme);
    // A relation already present for the pair is not created twice; it only receives its origin
    // below.
    if (n == 0) {
      try {
        if (IPtr<IServiceRelationNiveauPeriodeNotation> s =
                ServiceRecense<IServiceRelationNiveauPeriodeNotation>(FBaseXiSco))
          s->Creer(LPeriode, LNiveau, n);
      } catch (...) {
        TracerEchecArticleInitial(t, x.Origine, MessageDe(std::current_exception(), u"?"));
      }
      // Creer may throw, or leave a number that is not in the table. The search by pair then
      // decides whether the relation exists after all; if the service was absent, n is still 0 and
      // the entry is skipped.
      if (n == 0 || !t->ArticleExiste(n)) n = ChercherArticle(t, LMeme);
    }
    if (n == 0) continue;
    TypeRelationNiveauPeriodeNotation r;
    t->LireExistant(n, r);
    // The origin is not among the arguments of Creer, so it is set in a separate step on the
    // record as stored.
    r.OrigineCreation = x.Origine;
    t->Modifier(n, r);
  }
}

}  // namespace tessaron
