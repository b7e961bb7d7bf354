// The availabilities service of a base (IServiceDisponibilite): the grid of
// a teacher, class, room or course kept as rectangles of places by weeks.
// Adding a rectangle gives way to the stronger kinds, stops on a stronger
// record and merges with the owner's records of its kind; removing one cuts
// the records it meets. Both run from a bounded worklist in one level of the
// base, so a failure leaves the grid as it was. Then the standard grids, the
// copies, a teacher's priority kept off his courses and free half-days, the
// grids rebuilt from the computed ones at a change of year, and the weeks
// carried through a change of the year, of a period or of the week A / week
// B sets. A range that starts after its end or runs beyond the week is
// refused ("Modification impossible") and writes nothing. Main thread only.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <span>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "database/XiObj.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesCalculDisponibilite.h"
#include "school/queries/timetable/RequetesDisponibilite.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

namespace service_disponibilite {

TS_RESOURCESTRING(RS_SeulesRessourcesAvecIndisponibilites,
                  u"Seuls les professeurs, classes et salles portent les indisponibilités");

// Steps of one addition or removal, sub-steps included: far above what a
// week's grid can need, a guard against a loop on records that overlap.
constexpr size_t KEtapesMax = 1u << 20;

constexpr auto& Disponibilites = TableSco<&TBaseXiSco::XiDisponibilite>;
constexpr auto& Calendriers = TableSco<&TBaseXiSco::XiCalendrier>;

std::vector<uint32_t> Articles(const TCustomXi* ATable) {
  std::vector<uint32_t> r;
  for (uint32_t n : *ATable) r.push_back(n);
  return r;
}

[[noreturn]] void RefuserModification() {
  throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

// A range of places must start at or before its end, within the week.
void ControlerPlaces(TBaseXiSco* B, uint64_t ADebut, uint64_t AFin) {
  if (ADebut > AFin || AFin >= B->ParametresGrille()->GetPlacesParSemaine()) RefuserModification();
}

// The two alternating fortnights of a set of frequencies (H, QZ1, QZ2).
std::array<TypeDomaine, 2> Quinzaines(std::span<const TypeDomaine> AFrequences) {
  if (AFrequences.size() < 3) throw EArgumentInvalide(u"");
  return {AFrequences[1], AFrequences[2]};
}

TypeDomaine Semaines(int64_t ADebut, int64_t AFin) {
  TypeDomaine r;
  ADebut = std::max<int64_t>(ADebut, 1);
  AFin = std::min<int64_t>(AFin, KDerniereSemaineDomaine);
  if (ADebut <= AFin) r.AjouterIntervalle(int32_t(ADebut), int32_t(AFin));
  return r;
}

// A rectangle of one owner's grid: places [Debut, Fin] by the weeks.
struct TRectangle {
  TypeGenreArticleDispo Genre = TypeGenreArticleDispo::GA_Professeur;
  uint32_t Article = 0;
  TypeGenreDisponibilite Dispo = GD_Voeu;
  uint64_t Debut = 0;
  uint64_t Fin = 0;
  TypeDomaine Domaine;

  TRectangle Places(uint64_t ADebut, uint64_t AFin, const TypeDomaine& ADomaine) const {
    TRectangle r = *this;
    r.Debut = ADebut;
    r.Fin = AFin;
    r.Domaine = ADomaine;
    return r;
  }
  TRectangle DeGenre(TypeGenreDisponibilite AGenre) const {
    TRectangle r = *this;
    r.Dispo = AGenre;
    return r;
  }
  bool Recouvre(const TypeDisponibilite& d) const {
    return d.PlaceDebut <= Fin && Debut <= d.PlaceFin;
  }
  bool Touche(const TypeDisponibilite& d) const {
    return uint64_t(d.PlaceDebut) == Fin + 1 || uint64_t(d.PlaceFin) + 1 == Debut;
  }
};

// The kinds a rectangle of kind AGenre takes the place of.
std::vector<TypeGenreDisponibilite> GenresCedant(TypeGenreDisponibilite AGenre) {
  switch (AGenre) {
    case GD_IndisponibiliteDure:
      return {GD_Voeu, GD_IndisponibiliteSouple};
    case GD_IndisponibiliteSouple:
      return {GD_Voeu};
    case GD_Priorite1:
      return {GD_Priorite2};
    case GD_Priorite2:
      return {GD_Priorite1};
    case GD_Voeu:
      break;
  }
  return {};
}

// The kind of the records that a rectangle of kind AGenre may not cover.
TypeGenreDisponibilite GenreBloquant(TypeGenreDisponibilite AGenre) {
  return AGenre == GD_Voeu ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
}

// The rectangle editor of one base: every write goes to the table, in the
// caller's level.
class TGrilleDisponibilites {
 public:
  explicit TGrilleDisponibilites(TBaseXiSco* ABase)
      : FBase(ABase), FTable(ABase->XiDisponibilite()) {}

  // Takes the rectangle out of the owner's records of its kind: each record
  // it meets keeps the overlap for its other weeks (deleted without any),
  // and its parts outside the rectangle become records of their own.
  void Enlever(const TRectangle& R) {
    if (R.Domaine.EstVide()) return;
    for (uint32_t n : RecordsDe(R)) {
      TypeDisponibilite d;
      if (!FTable->Lire(n, d) || !R.Recouvre(d) || d.DomaineDisponibilite.EstDisjoint(R.Domaine))
        continue;
      Compter();
      const TypeDomaine LAvant = d.DomaineDisponibilite;
      const uint64_t LDebut = d.PlaceDebut, LFin = d.PlaceFin;
      d.PlaceDebut = uint32_t(std::max(LDebut, R.Debut));
      d.PlaceFin = uint32_t(std::min(LFin, R.Fin));
      d.DomaineDisponibilite = LAvant - R.Domaine;
      if (d.DomaineDisponibilite.EstVide())
        FTable->Supprimer(n);
      else
        FTable->Modifier(n, d);
      if (LDebut < R.Debut) Creer(R.Places(LDebut, R.Debut - 1, LAvant));
      if (LFin > R.Fin) Creer(R.Places(R.Fin + 1, LFin, LAvant));
    }
  }

  // Adds the rectangle: each step gives way, stops on a stronger record
  // (its parts beside it and its other weeks go on as steps of their own),
  // merges with the first record of its kind it overlaps or touches with
  // the same weeks (the merged rectangles go on as steps), or creates.
  void Ajouter(const TRectangle& R) {
    std::vector<TRectangle> LEtapes{R};
    while (!LEtapes.empty()) {
      const TRectangle r = LEtapes.back();
      LEtapes.pop_back();
      if (r.Domaine.EstVide()) continue;
      Compter();
      for (TypeGenreDisponibilite g : GenresCedant(r.Dispo)) Enlever(r.DeGenre(g));
      std::vector<TRectangle> LSuite;
      if (!Bloquer(r, LSuite) && !Fusionner(r, LSuite)) Creer(r);
      // The first step found runs first, as a call would.
      LEtapes.insert(LEtapes.end(), LSuite.rbegin(), LSuite.rend());
    }
  }

  uint32_t Creer(const TRectangle& R) {
    TypeDisponibilite d;
    FTable->ValeursParDefaut(d);
    d.GenreArticle = R.Genre;
    d.NumeroArticle = R.Article;
    d.GenreDisponibilite = R.Dispo;
    d.PlaceDebut = uint32_t(R.Debut);
    d.PlaceFin = uint32_t(R.Fin);
    d.DomaineDisponibilite = R.Domaine;
    return FTable->CreerArticle(d);
  }

 private:
  std::vector<uint32_t> RecordsDe(const TRectangle& R) {
    std::vector<uint32_t> r;
    for (uint32_t n : FTable->ListerDisponibilitesDArticle(R.Article, R.Genre))
      if (FTable->Article(n).GenreDisponibilite == R.Dispo) r.push_back(n);
    return r;
  }

  void Compter() {
    if (++FEtapes > KEtapesMax) RefuserModification();
  }

  bool Bloquer(const TRectangle& r, std::vector<TRectangle>& ASuite) {
    for (uint32_t n : RecordsDe(r.DeGenre(GenreBloquant(r.Dispo)))) {
      const TypeDisponibilite& d = FTable->Article(n);
      if (!r.Recouvre(d) || d.DomaineDisponibilite.EstDisjoint(r.Domaine)) continue;
      if (r.Debut < d.PlaceDebut) ASuite.push_back(r.Places(r.Debut, d.PlaceDebut - 1, r.Domaine));
      if (r.Fin > d.PlaceFin)
        ASuite.push_back(r.Places(uint64_t(d.PlaceFin) + 1, r.Fin, r.Domaine));
      ASuite.push_back(r.Places(r.Debut, r.Fin, r.Domaine - d.DomaineDisponibilite));
      return true;
    }
    return false;
  }

  bool Fusionner(const TRectangle& r, std::vector<TRectangle>& ASuite) {
    for (uint32_t n : RecordsDe(r)) {
      const TypeDisponibilite d = FTable->Article(n);
      const bool LMemesSemaines = d.DomaineDisponibilite == r.Domaine;
      const uint64_t S = d.PlaceDebut, E = d.PlaceFin;
      if (r.Recouvre(d) && LMemesSemaines) {
        if (S <= r.Debut && r.Fin <= E) return true;
        FTable->Supprimer(n);
        ASuite.push_back(r.Places(std::min(S, r.Debut), std::max(E, r.Fin), r.Domaine));
        return true;
      }
      if (r.Recouvre(d)) {
        FTable->Supprimer(n);
        ASuite.push_back(
            r.Places(std::max(S, r.Debut), std::min(E, r.Fin), r.Domaine + d.DomaineDisponibilite));
        if (r.Debut != S)
          ASuite.push_back(r.Places(std::min(S, r.Debut), std::max(S, r.Debut) - 1,
                                    r.Debut < S ? r.Domaine : d.DomaineDisponibilite));
        if (r.Fin != E)
          ASuite.push_back(r.Places(std::min(E, r.Fin) + 1, std::max(E, r.Fin),
                                    r.Fin > E ? r.Domaine : d.DomaineDisponibilite));
        return true;
      }
      if (r.Touche(d) && LMemesSemaines) {
        FTable->Supprimer(n);
        ASuite.push_back(r.Places(std::min(S, r.Debut), std::max(E, r.Fin), r.Domaine));
        return true;
      }
    }
    return false;
  }

  TBaseXiSco* FBase;
  TXiDisponibilite* FTable;
  size_t FEtapes = 0;
};

// --- The declared operations' hooks.

void ControlerCreation(TAppelDeclare& a) {
  const auto& d = *static_cast<const TypeDisponibilite*>(a.Enregistrement);
  ControlerPlaces(a.Base, d.PlaceDebut, d.PlaceFin);
}

void ModifierPlaces(TAppelDeclare& a) {
  const uint32_t LDebut = Parametre<uint32_t>(a, u"APlaceDebut");
  const uint32_t LFin = Parametre<uint32_t>(a, u"APlaceFin");
  ControlerPlaces(a.Base, LDebut, LFin);
  TXiDisponibilite* t = a.Base->XiDisponibilite();
  TypeDisponibilite d;
  t->LireExistant(a.Numero, d);
  d.PlaceDebut = LDebut;
  d.PlaceFin = LFin;
  t->Modifier(a.Numero, d);
}

// Empty weeks delete the record; the same weeks write nothing.
void ModifierDomaine(TAppelDeclare& a) {
  const TypeDomaine& LDomaine = Parametre<TypeDomaine>(a, u"ADomaine");
  TXiDisponibilite* t = a.Base->XiDisponibilite();
  TypeDisponibilite d;
  t->LireExistant(a.Numero, d);
  if (LDomaine.EstVide()) {
    t->Supprimer(a.Numero);
    return;
  }
  if (d.DomaineDisponibilite == LDomaine) return;
  d.DomaineDisponibilite = LDomaine;
  t->Modifier(a.Numero, d);
}

// --- The methods written by hand.

class TMethodesDisponibilite : public TObjetInterfacable,
                               public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TMethodesDisponibilite, TObjetInterfacable)
  TS_INTERFACES(IServiceDisponibilite)
  explicit TMethodesDisponibilite(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> CopierArticle(const TypeGenreArticleDispo& AGenreArticle,
                                uint32_t ANumeroArticleSrc, uint32_t ANumeroArticleDest,
                                const TypeOptionOperationTableau& AOption) override {
    TXiClientServeur_* LProprietaires = FBase->GetTableDeGenreArticleDispo(AGenreArticle);
    TCustomXi::VerifierArticleExiste(LProprietaires, ANumeroArticleSrc, false);
    TCustomXi::VerifierArticleExiste(LProprietaires, ANumeroArticleDest, false);
    TXiDisponibilite* t = FBase->XiDisponibilite();
    const std::vector<uint32_t> LSources =
        t->ListerDisponibilitesDArticle(ANumeroArticleSrc, AGenreArticle);
    return ExecuterSurTableauEnNiveaux(FBase, CreerResultatCreationTableauPartielle(0), t, LSources,
                                       AOption, [&](uint32_t n) { Copier(n, ANumeroArticleDest); });
  }

  void AffecterStandardsATousLesArticles(const TypeGenreArticleDispo& AGenreArticle) override {
    const uint32_t LStandard = Standard(AGenreArticle);
    if (LStandard == 0) return;
    std::set<uint32_t> LExclus{LStandard};
    if (AGenreArticle == TypeGenreArticleDispo::GA_Professeur)
      LExclus.insert(FBase->XiProfesseur()->NumeroProfesseurNonDesigne());
    TXiDisponibilite* t = FBase->XiDisponibilite();
    const std::vector<uint32_t> LModele = t->ListerDisponibilitesDArticle(LStandard, AGenreArticle);
    TXiClientServeur_* LProprietaires = FBase->GetTableDeGenreArticleDispo(AGenreArticle);
    const std::vector<uint32_t> LArticles = Articles(LProprietaires);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (uint32_t a : LArticles) {
      if (LExclus.contains(a)) continue;
      for (uint32_t n : t->ListerDisponibilitesDArticle(a, AGenreArticle)) t->Supprimer(n);
      for (uint32_t n : LModele) Copier(n, a);
    }
    LPortee.Valider();
  }

  void AffecterValeursStandards(const TypeGenreArticleDispo& AGenre,
                                const std::vector<TypeDisponibilite>& ATableauArticles) override {
    if (AGenre != TypeGenreArticleDispo::GA_Professeur &&
        AGenre != TypeGenreArticleDispo::GA_Classe)
      throw EArgumentInvalide(u"");
    const uint32_t LStandard = Standard(AGenre);
    for (const TypeDisponibilite& d : ATableauArticles) {
      if (d.GenreArticle != AGenre || d.NumeroArticle != LStandard || LStandard == 0)
        throw EArgumentInvalide(u"");
      ControlerPlaces(FBase, d.PlaceDebut, d.PlaceFin);
    }
    TXiDisponibilite* t = FBase->XiDisponibilite();
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : t->ListerDisponibilitesDArticle(LStandard, AGenre)) t->Supprimer(n);
    for (TypeDisponibilite d : ATableauArticles) {
      d.Ident = 0;
      t->CreerArticle(d);
    }
    LPortee.Valider();
  }

  void EnleverArticleNumero(const TypeGenreArticleDispo& AGenreArticle, uint32_t ANumeroArticle,
                            const TypeGenreDisponibilite& AGenreDispo, uint32_t ADebut,
                            uint32_t AFin, const TypeDomaine& ADomaine) override {
    const TRectangle R =
        Rectangle(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, AFin, ADomaine);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TGrilleDisponibilites(FBase).Enlever(R);
    LPortee.Valider();
  }

  void AjouterArticleNumero(const TypeGenreArticleDispo& AGenreArticle, uint32_t ANumeroArticle,
                            const TypeGenreDisponibilite& AGenreDispo, uint32_t ADebut,
                            uint32_t AFin, const TypeDomaine& ADomaine) override {
    const TRectangle R =
        Rectangle(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, AFin, ADomaine);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TGrilleDisponibilites(FBase).Ajouter(R);
    LPortee.Valider();
  }

  // The core steps of AjouterArticleNumero; a teacher's priority then
  // leaves his free half-days and the places where his grid shows a course,
  // and a priority kept makes him a potential substitute. One level for all.
  void AjouterArticleNumeroSaufSurCours(const TypeGenreArticleDispo& AGenreArticle,
                                        uint32_t ANumeroArticle,
                                        const TypeGenreDisponibilite& AGenreDispo, uint32_t ADebut,
                                        uint32_t AFin, const TypeDomaine& ADomaine,
                                        bool ASelonKivActualisee) override {
    if (AGenreDispo != GD_Priorite1 && AGenreDispo != GD_Priorite2) {
      AjouterArticleNumero(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, AFin, ADomaine);
      return;
    }
    // The pass reads a teacher's grid: another owner's number would name
    // some other teacher.
    if (AGenreArticle != TypeGenreArticleDispo::GA_Professeur) throw EArgumentInvalide(u"");
    const TRectangle R =
        Rectangle(AGenreArticle, ANumeroArticle, AGenreDispo, ADebut, AFin, ADomaine);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TGrilleDisponibilites LGrille(FBase);
    LGrille.Ajouter(R);
    EnleverSurCours(LGrille, R, ASelonKivActualisee);
    if (Recouvert(R) && !FBase->XiProfesseur()->GetRemplacantPotentiel(ANumeroArticle))
      ServiceRequis<IServiceProfesseur>(FBase)->ModifierRemplacantPotentiel(ANumeroArticle, true);
    LPortee.Valider();
  }

  // With AConserverPeriodes, each record fitted to the year's new last
  // week; otherwise every grid rebuilt from the computed one.
  void MAJDisposRessourcesSurChangementAnneeScolaire(
      bool AConserverPeriodes, const TypeDomaine& ADomaineReference1,
      const TypeDomaine& ADomaineReference2, int32_t ADerniereSemaine,
      int32_t AAncienneDerniereSemaine,
      const std::vector<TypeDomaine>& ADomaineFrequences) override {
    if (!AConserverPeriodes) {
      RecalculerDepuisGrilles(ADomaineReference1 + ADomaineReference2, ADerniereSemaine,
                              Quinzaines(ADomaineFrequences));
      return;
    }
    const std::array<TypeDomaine, 2> Q = Quinzaines(ADomaineFrequences);
    const int64_t N = std::max(ADerniereSemaine, 0), O = AAncienneDerniereSemaine;
    ChangerSemaines([&](const TypeDomaine& D) {
      if (N < O) return D * Semaines(1, N);
      TypeDomaine r = D * Semaines(1, O);
      for (const TypeDomaine& f : Q) {
        const TypeDomaine LAvant = f * Semaines(1, O);
        if (!LAvant.EstVide() && D.Contient(int32_t(LAvant.DerniereSemaine())))
          r = r + f * Semaines(O + 1, N);
      }
      return r;
    });
  }

  // The weeks within each old fortnight shifted as the fortnights are.
  void MAJDisposRessourcesSurModifAnneeScolaireEnCours(
      int32_t ADecalage, const TypeDomaine& ANouvellesSemainesFeriees,
      const std::vector<TypeDomaine>& AAncienDomainesFrequences) override {
    const std::array<TypeDomaine, 2> Q = Quinzaines(AAncienDomainesFrequences);
    const TypeDomaine& H = AAncienDomainesFrequences[0];
    ChangerSemaines([&](const TypeDomaine& D) {
      TypeDomaine A, B;
      TRequetesDomaines::RecalculerQuinzaines(ADecalage, ANouvellesSemainesFeriees, H, Q[0], Q[1],
                                              D * Q[0], D * Q[1], A, B);
      return A + B;
    });
  }

  // The moved weeks leave every record, then come back to those that held
  // their fortnight's week beside the move.
  void MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t, bool AOnDeplaceVersLaDroite,
                                                         uint32_t ASemainedepart,
                                                         uint32_t AOffset) override {
    const int64_t S = ASemainedepart, O = AOffset;
    const TypeDomaine M = AOnDeplaceVersLaDroite ? Semaines(S, S + O) : Semaines(S - O, S - 1);
    std::array<int32_t, 2> LReference{};
    for (int i = 0; i < 2; ++i) {
      const TypeDomaine f = FBase->ParametresAnnee()->GetDomaineFrequence(i + 1);
      const TypeDomaine LCote = AOnDeplaceVersLaDroite ? f * Semaines(1, S - 1)
                                                       : f * Semaines(S, KDerniereSemaineDomaine);
      if (!LCote.EstVide())
        LReference[i] =
            int32_t(AOnDeplaceVersLaDroite ? LCote.DerniereSemaine() : LCote.PremiereSemaine());
    }
    ChangerSemaines([&](const TypeDomaine& D) {
      TypeDomaine r = D - M;
      for (int i = 0; i < 2; ++i)
        if (LReference[i] && D.Contient(LReference[i]))
          r = r + FBase->ParametresAnnee()->GetDomaineFrequence(i + 1) * M;
      return r;
    });
  }

  // Segment by segment of the year (cut where a period's run of weeks
  // starts), a record that held a whole old fortnight holds the new one.
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const std::vector<TypeDomaine>& AAncienDomainesFrequences,
      const std::vector<TypeDomaine>& ANouveauDomainesFrequences) override {
    const std::array<TypeDomaine, 2> LAnciens = Quinzaines(AAncienDomainesFrequences);
    const std::array<TypeDomaine, 2> LNouveaux = Quinzaines(ANouveauDomainesFrequences);
    const std::vector<TypeDomaine> LSegments = SegmentsDesPeriodes();
    ChangerSemaines([&](const TypeDomaine& D) {
      TypeDomaine r;
      for (const TypeDomaine& s : LSegments) {
        if ((D * s).EstVide()) continue;
        for (int i = 0; i < 2; ++i)
          if (LAnciens[i] * s <= D) r = r + LNouveaux[i] * s;
      }
      return r;
    });
  }

  // Before the calendar goes: a record whose weeks stand for it alone goes
  // or loses them; the deletions' result is returned.
  IPtr<IResultat> SupprimerAvantSuppressionPeriode(uint32_t ANumeroCalendrier) override {
    TCustomXi::VerifierArticleExiste(FBase->XiCalendrier(), ANumeroCalendrier, false);
    const TypeDomaine LExclues = FBase->RequetesDomaines()->DomaineSemainesChomees();
    const TypeDomaine W = FBase->ParametresAnnee()->GetDomaineAnneeScolaire() - LExclues;
    const bool LSeul = FBase->XiCalendrier()->NbArticles() <= 1;
    std::vector<TypeDomaine> LDuCalendrier, LAutres;
    if (!LSeul) PeriodesPartagees(ANumeroCalendrier, LExclues, W, LDuCalendrier, LAutres);
    TXiDisponibilite* t = FBase->XiDisponibilite();
    std::vector<uint32_t> LSupprimes;
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : Articles(t)) {
      TypeDisponibilite d = t->Article(n);
      const TypeDomaine D = d.DomaineDisponibilite;
      if (D == W) continue;
      if (LSeul) {
        LSupprimes.push_back(n);
        continue;
      }
      const TypeDomaine LReste = SansPeriodesDuCalendrier(D, LDuCalendrier, LAutres);
      if (LReste == D) continue;
      if (LReste.EstVide()) {
        LSupprimes.push_back(n);
        continue;
      }
      d.DomaineDisponibilite = LReste;
      t->Modifier(n, d);
    }
    IPtr<IResultat> r;
    if (!LSupprimes.empty())
      r = ServiceRequis<IServiceDisponibilite>(FBase)->SupprimerTableau(LSupprimes,
                                                                        OOT_ContinuerSiErreur);
    LPortee.Valider();
    return r;
  }

 private:
  // The weeks of the periods shorter than the year, less the excluded
  // weeks: those the calendar holds, those the other calendars hold.
  void PeriodesPartagees(uint32_t ACalendrier, const TypeDomaine& AExclues, const TypeDomaine& W,
                         std::vector<TypeDomaine>& ADuCalendrier,
                         std::vector<TypeDomaine>& AAutres) {
    TXiPeriodeCalendrier* p = FBase->XiPeriodeCalendrier();
    for (uint32_t n : Articles(p)) {
      const TypeDomaine D = p->Article(n).DomainePeriode - AExclues;
      if (D == W || D.EstVide()) continue;
      for (uint32_t c :
           FBase->XiRelationAlternancePeriodeCalendrierCalendrier()->CalendriersDeLaPeriode(n))
        (c == ACalendrier ? ADuCalendrier : AAutres).push_back(D);
    }
  }

  static TypeDomaine UnionQuiRencontre(const std::vector<TypeDomaine>& APeriodes,
                                       const TypeDomaine& D) {
    TypeDomaine r;
    for (const TypeDomaine& q : APeriodes)
      if (!q.EstDisjoint(D)) r = r + q;
    return r;
  }

  // The record's weeks once the calendar's periods are gone: kept when they
  // are the other calendars' periods they meet; none when they are the
  // calendar's; otherwise less each of the calendar's periods inside them
  // that no other calendar's period meeting the rest shares, none without
  // such a period.
  static TypeDomaine SansPeriodesDuCalendrier(const TypeDomaine& D,
                                              const std::vector<TypeDomaine>& ADuCalendrier,
                                              const std::vector<TypeDomaine>& AAutres) {
    const TypeDomaine LAutres = UnionQuiRencontre(AAutres, D);
    if (!LAutres.EstVide() && LAutres == D) return D;
    const TypeDomaine LDuCalendrier = UnionQuiRencontre(ADuCalendrier, D);
    if (!LDuCalendrier.EstVide() && LDuCalendrier == D) return {};
    TypeDomaine r = D;
    bool LDedans = false;
    for (const TypeDomaine& q : ADuCalendrier) {
      if (!(q <= D)) continue;
      LDedans = true;
      if ((q * UnionQuiRencontre(AAutres, D - q)).EstVide()) r = r - q;
    }
    return LDedans ? r : TypeDomaine();
  }

  // Place by place of R: a free half-day loses the priority for all of R's
  // weeks; elsewhere each fortnight of R's weeks loses it where the
  // teacher's grid shows a course.
  void EnleverSurCours(TGrilleDisponibilites& AGrille, const TRectangle& R,
                       bool ASelonKivActualisee) {
    TRequetesCalculDisponibilite* q = FBase->RequetesCalculDisponibilite();
    TypeGrillesKIVRessource G;
    q->DimensionnerGrilles(G);
    q->CalculerDisponibilites(TypeDateEffet{}, TypeGenreRessource::Professeur, R.Article, false,
                              R.Domaine, ASelonKivActualisee, G);
    const std::array<TypeDomaine, 2> Q = {
        FBase->ParametresAnnee()->GetDomaineFrequence(1) * R.Domaine,
        FBase->ParametresAnnee()->GetDomaineFrequence(2) * R.Domaine};
    TRequetesPlaces* p = FBase->RequetesPlaces();
    for (uint64_t x = R.Debut; x <= R.Fin; ++x) {
      if (p->EstPlaceSemaineEnDemiJourneeLibre(uint32_t(x))) {
        AGrille.Enlever(R.Places(x, x, R.Domaine));
        continue;
      }
      for (size_t i = 0; i < Q.size(); ++i)
        if (!Q[i].EstVide() && x < G[i].size() && ValeurCelluleKIV(G[i][x]) != 0)
          AGrille.Enlever(R.Places(x, x, Q[i]));
    }
  }

  // Some record of R's owner and kind still meets R.
  bool Recouvert(const TRectangle& R) {
    TXiDisponibilite* t = FBase->XiDisponibilite();
    for (uint32_t n : t->ListerDisponibilitesDArticle(R.Article, R.Genre)) {
      const TypeDisponibilite& d = t->Article(n);
      if (d.GenreDisponibilite == R.Dispo && R.Recouvre(d) &&
          !d.DomaineDisponibilite.EstDisjoint(R.Domaine))
        return true;
    }
    return false;
  }

  static TypeGenreArticleDispo GenrePortantIndisponibilites(TypeGenreRessource AGenre) {
    switch (AGenre) {
      case TypeGenreRessource::Professeur:
      case TypeGenreRessource::Classe:
      case TypeGenreRessource::Salle:
        return GenreArticleDispoDeGenreRessource(AGenre);
      default:
        break;
    }
    throw EArgumentInvalide(Charger(RS_SeulesRessourcesAvecIndisponibilites));
  }

  // Each teacher, class and room carrying its own availabilities gets them
  // again from its computed grid over the reference weeks of the year: per
  // fortnight and kind, each run of places the grid marks becomes a
  // rectangle of the year's weeks of that fortnight. Priorities and wishes
  // kept under a hard mark stay what they are. One level for all.
  void RecalculerDepuisGrilles(const TypeDomaine& AReferences, int32_t ADerniereSemaine,
                               const std::array<TypeDomaine, 2>& AQuinzaines) {
    const TypeDomaine LAnnee = Semaines(1, ADerniereSemaine);
    const TypeDomaine D = AReferences * LAnnee;
    std::vector<TypeGenreRessourceEtNumero> LRessources;
    for (uint32_t n : Articles(FBase->XiProfesseur()))
      LRessources.push_back({TypeGenreRessource::Professeur, n});
    for (uint32_t n : Articles(FBase->XiClasse()))
      LRessources.push_back({TypeGenreRessource::Classe, n});
    for (uint32_t n : Articles(FBase->XiSalle()))
      LRessources.push_back({TypeGenreRessource::Salle, n});
    TRequetesCalculDisponibilite* q = FBase->RequetesCalculDisponibilite();
    TRequetesDisponibilite* LPorteurs = FBase->RequetesDisponibilite();
    TXiDisponibilite* t = FBase->XiDisponibilite();
    TypeGrillesKIVRessource G;
    q->DimensionnerGrilles(G);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (const TypeGenreRessourceEtNumero& r : LRessources) {
      if (LPorteurs->RessourceDeDisponibilites(r.Genre, r.Numero) != r.Numero) continue;
      const TypeGenreArticleDispo a = GenrePortantIndisponibilites(r.Genre);
      q->CalculerDisponibilites(TypeDateEffet{}, r.Genre, r.Numero, false, D, false, G);
      for (uint32_t n : t->ListerDisponibilitesDArticle(r.Numero, a)) t->Supprimer(n);
      TGrilleDisponibilites LGrille(FBase);
      // Kind by kind, both fortnights: a stronger kind's merge over both
      // gives way before the weaker ones are written.
      for (TypeGenreDisponibilite k : {GD_IndisponibiliteDure, GD_IndisponibiliteSouple, GD_Voeu,
                                       GD_Priorite1, GD_Priorite2}) {
        const uint32_t f = FlagDeGenreDisponibiliteKIV(k);
        for (size_t i = 0; i < G.size(); ++i) {
          const TypeDomaine W = AQuinzaines[i] * LAnnee;
          const TypeSimpleKIVRessource& g = G[i];
          for (size_t x = 0; x < g.size() && !W.EstVide();) {
            if (!(g[x] & f)) {
              ++x;
              continue;
            }
            size_t y = x;
            while (y + 1 < g.size() && (g[y + 1] & f)) ++y;
            LGrille.Ajouter(TRectangle{a, r.Numero, k, x, y, W});
            x = y + 1;
          }
        }
      }
    }
    LPortee.Valider();
  }

  uint32_t Standard(TypeGenreArticleDispo AGenre) {
    switch (AGenre) {
      case TypeGenreArticleDispo::GA_Professeur:
        return FBase->XiProfesseur()->NumeroProfesseurVide();
      case TypeGenreArticleDispo::GA_Classe:
        return FBase->XiClasse()->NumeroClasseVide();
      case TypeGenreArticleDispo::GA_Salle:
        return FBase->XiSalle()->NumeroSalleVide();
      case TypeGenreArticleDispo::GA_Cours:
        break;
    }
    return 0;
  }

  TRectangle Rectangle(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                       TypeGenreDisponibilite ADispo, uint32_t ADebut, uint32_t AFin,
                       const TypeDomaine& ADomaine) {
    ControlerPlaces(FBase, ADebut, AFin);
    TCustomXi::VerifierArticleExiste(FBase->GetTableDeGenreArticleDispo(AGenre), AArticle, false);
    return TRectangle{AGenre, AArticle, ADispo, ADebut, AFin, ADomaine};
  }

  void Copier(uint32_t ADisponibilite, uint32_t ADestination) {
    TXiDisponibilite* t = FBase->XiDisponibilite();
    TypeDisponibilite d;
    t->LireExistant(ADisponibilite, d);
    d.Ident = 0;
    d.NumeroArticle = ADestination;
    t->CreerArticle(d);
  }

  // Every record but a course's gets the weeks ANouvelles gives; empty
  // weeks delete it, the same weeks write nothing. One level for all.
  template <class F>
  void ChangerSemaines(F&& ANouvelles) {
    TXiDisponibilite* t = FBase->XiDisponibilite();
    const std::vector<uint32_t> LRecords = Articles(t);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : LRecords) {
      TypeDisponibilite d;
      if (!t->Lire(n, d) || d.GenreArticle == TypeGenreArticleDispo::GA_Cours) continue;
      const TypeDomaine D = ANouvelles(d.DomaineDisponibilite);
      if (D.EstVide())
        t->Supprimer(n);
      else if (D != d.DomaineDisponibilite) {
        d.DomaineDisponibilite = D;
        t->Modifier(n, d);
      }
    }
    LPortee.Valider();
  }

  // The year cut at the first week of every run of weeks of every period,
  // week 1 excepted.
  std::vector<TypeDomaine> SegmentsDesPeriodes() {
    std::set<int64_t> LCoupes{1};
    TXiPeriodeCalendrier* p = FBase->XiPeriodeCalendrier();
    for (uint32_t n : Articles(p)) {
      const TypeDomaine D = p->Article(n).DomainePeriode;
      for (int64_t s = 1; s <= KDerniereSemaineDomaine; ++s)
        if (D.Contient(int32_t(s)) && !D.Contient(int32_t(s - 1))) LCoupes.insert(s);
    }
    std::vector<TypeDomaine> r;
    for (auto i = LCoupes.begin(); i != LCoupes.end(); ++i) {
      const auto j = std::next(i);
      r.push_back(Semaines(*i, j == LCoupes.end() ? KDerniereSemaineDomaine : *j - 1));
    }
    return r;
  }

  TBaseXiSco* FBase;
};

}  // namespace service_disponibilite

const TDeclarationService& DeclarationServiceDisponibilite() {
  using enum TypeOperationDeclaree;
  using namespace service_disponibilite;
  static const TDeclarationService d{
      .Nom = u"TServiceDisponibilite",
      .Interface = IServiceDisponibilite::IID,
      .Table = &Disponibilites,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ControlerCreation},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &ControlerCreation},
                     {.Methode = u"ModifierPlaces",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierPlaces},
                     {.Methode = u"ModifierPlacesTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierPlaces},
                     {.Methode = u"ModifierDomaine",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierDomaine},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"MAJDomainesDisposRessourcesSurModificationPeriode", u"ANumeroCalendrier",
                 &Calendriers},
                {u"SupprimerAvantSuppressionPeriode", u"ANumeroCalendrier", &Calendriers}},
      .LiensGenre = {{.Methode = u"Creer",
                      .Parametre = u"ANumeroArticle",
                      .ParametreGenre = u"AGenreArticle",
                      .TypeGenre = &InfoType<TypeGenreArticleDispo>},
                     {.Methode = u"CopierArticle",
                      .Parametre = u"ANumeroArticleSrc",
                      .ParametreGenre = u"AGenreArticle",
                      .TypeGenre = &InfoType<TypeGenreArticleDispo>},
                     {.Methode = u"CopierArticle",
                      .Parametre = u"ANumeroArticleDest",
                      .ParametreGenre = u"AGenreArticle",
                      .TypeGenre = &InfoType<TypeGenreArticleDispo>},
                     {.Methode = u"EnleverArticleNumero",
                      .Parametre = u"ANumeroArticle",
                      .ParametreGenre = u"AGenreArticle",
                      .TypeGenre = &InfoType<TypeGenreArticleDispo>},
                     {.Methode = u"AjouterArticleNumero",
                      .Parametre = u"ANumeroArticle",
                      .ParametreGenre = u"AGenreArticle",
                      .TypeGenre = &InfoType<TypeGenreArticleDispo>},
                     {.Methode = u"AjouterArticleNumeroSaufSurCours",
                      .Parametre = u"ANumeroArticle",
                      .ParametreGenre = u"AGenreArticle",
                      .TypeGenre = &InfoType<TypeGenreArticleDispo>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesDisponibilite>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDisponibilite);

}  // namespace tessaron
