// The stored forms of the resource absences, AHE entries, forecast
// alignments, alternations, cancellations, teachers' rights profiles,
// calendars and the obsolete grid sequences.
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/timetable/FormesScoNiveauxAlternances.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/people/ServiceSco_CreationAutorisationProfesseur.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

TS_RESOURCESTRING(RS_OrigineProfilHorsLimites, u"OrigineCreation hors limites : %d");
TS_RESOURCESTRING(RS_LibelleProfil1, u"Profil 1");
TS_RESOURCESTRING(RS_LibelleProfil2, u"Profil 2");

IPtr<IServiceAlternance> GetServiceAlternance(const TBaseXi* ABase) {
  return Service<IServiceAlternance>(ABase);
}

TypeOrigineCreationAutorisationProfesseur OrigineAutorisationProfesseur(TNetXi& AForme,
                                                                        uint32_t AOrigine,
                                                                        IPtr<IErreur>& AErreur) {
  if (AOrigine <= OCAPr_Pre_Profil2)
    return static_cast<TypeOrigineCreationAutorisationProfesseur>(AOrigine);
  AForme.ErreurConversionLecture(AErreur, Format(RS_OrigineProfilHorsLimites, {int64_t{AOrigine}}));
  return OCAPr_Utilisateur;
}

// --- ABSENCERESSOURCE

void TNetAbsenceRessource::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentMotif",
               .ChampNumero = u"NumeroMotif",
               .Cible = &TXiMotifAbsenceRessource::ClasseStatique(),
               .Obligatoire = true});
}

void TNetAbsenceRessource::ApresConversionDepuisNet(const TypeNetAbsenceRessource& s,
                                                    TypeAbsenceRessource& m, IPtr<IErreur>& e,
                                                    int32_t) {
  if (s.GenreRessource > static_cast<uint8_t>(TypeGenreRessource::Salle)) {
    m.NumeroRessource = 0;
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.NumeroRessource = TraduireIdentEnNumero(
      TableDeGenre(GetBase(), InfoType<TypeGenreRessource>(), s.GenreRessource), s.IdentRessource,
      true, GetTable(), e);
}

void TNetAbsenceRessource::ApresConversionVersNet(const TypeAbsenceRessource& m,
                                                  TypeNetAbsenceRessource& s, IPtr<IErreur>& e,
                                                  uint32_t, int32_t) {
  const auto LGenre = static_cast<uint8_t>(m.GenreRessource);
  if (LGenre > static_cast<uint8_t>(TypeGenreRessource::Salle)) {
    s.IdentRessource = 0;
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
    return;
  }
  s.IdentRessource =
      TraduireNumeroEnIdent(TableDeGenre(GetBase(), InfoType<TypeGenreRessource>(), LGenre),
                            m.NumeroRessource, true, GetTable(), e);
}

// --- ANNULATIONCOURS

void TNetAnnulationCours::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentCours",
               .ChampNumero = u"NumeroCours",
               .Cible = &TXiCours::ClasseStatique(),
               .Obligatoire = true});
}

void TNetAnnulationCours::ApresConversionDepuisNet(const TypeNetAnnulationCours& s,
                                                   TypeAnnulationCours& m, IPtr<IErreur>& e,
                                                   int32_t) {
  m.NumeroCauseAnnulation = 0;
  if (s.GenreCauseAnnulation == cacAbsence && GetBase())
    m.NumeroCauseAnnulation =
        TraduireIdentEnNumero(GetBase()->GetTableDeClasse(TXiAbsenceRessource::ClasseStatique()),
                              s.IdentCauseAnnulation, false, GetTable(), e);
}

void TNetAnnulationCours::ApresConversionVersNet(const TypeAnnulationCours& m,
                                                 TypeNetAnnulationCours& s, IPtr<IErreur>& e,
                                                 uint32_t, int32_t) {
  s.IdentCauseAnnulation = 0;
  if (m.GenreCauseAnnulation == cacAbsence && GetBase())
    s.IdentCauseAnnulation =
        TraduireNumeroEnIdent(GetBase()->GetTableDeClasse(TXiAbsenceRessource::ClasseStatique()),
                              m.NumeroCauseAnnulation, true, GetTable(), e);
}

void TNetAnnulationCours23::ConvertirDepuisNet(const TypeNetAnnulationCours23& s,
                                               TypeAnnulationCours& m, IPtr<IErreur>& e,
                                               int32_t AMode) {
  constexpr uint8_t cac23MalveroSuperpositionIgnoree = 10;
  TypeNetAnnulationCours23 LCopie = s;
  if (LCopie.GenreCauseAnnulation == cac23MalveroSuperpositionIgnoree)
    LCopie.GenreCauseAnnulation = cacMalveroSuperposition;
  TNetAnnulationCours::ConvertirDepuisNet(LCopie, m, e, AMode);
}

void TNetAnnulationCours23::ConvertirVersNet(const TypeAnnulationCours&, TypeNetAnnulationCours23&,
                                             IPtr<IErreur>&, uint32_t, int32_t) {
  throw EInvalidOperation(u"Forme ancienne " + GetNom() + u" : écriture impossible");
}

// --- AUTORISATIONPROFESSEUR

void TNetAutorisationProfesseur::ApresConversionDepuisNet(const TypeNetAutorisationProfesseur& s,
                                                          TypeAutorisationProfesseur& m,
                                                          IPtr<IErreur>& e, int32_t) {
  m.OrigineCreation = OrigineAutorisationProfesseur(*this, s.OrigineCreation, e);
}

void TNetAutorisationProfesseur::ApresConversionVersNet(const TypeAutorisationProfesseur& m,
                                                        TypeNetAutorisationProfesseur& s,
                                                        IPtr<IErreur>&, uint32_t, int32_t) {
  s.OrigineCreation = m.OrigineCreation;
}

// --- SEQUENCEGRILLE

void TNetSequenceGrilleAvant23::ApresConversionDepuisNet(const TypeNetSequenceGrille& s,
                                                         TypeNetSequenceGrille&, IPtr<IErreur>&,
                                                         int32_t) {
  if (s.Ident == 0) return;
  const uint32_t LSequence = FCompteur++;
  TXiSequenceHoraire* t = BaseXiSco() ? BaseXiSco()->XiSequenceHoraire() : nullptr;
  if (!t || t->ChercherSequenceHoraire(LSequence) != 0) return;
  TypeSequenceHoraire r;
  t->ValeursParDefaut(r);
  r.Sequence = LSequence;
  r.Code = s.Nom;
  r.AffichageEcran = s.AffichageSequence[0];
  r.AffichageImpression = s.AffichageSequence[1];
  t->CreerArticle(r);
}

namespace {

const TypeVersion KV20AC{20, 0, 0, 0};
const TypeVersion KV16AC{16, 0, 0, 0};
const TypeVersion KV12AC{12, 0, 0, 0};
const TypeVersion KV8_0_1AC{8, 0, 1, 0};

// --- Forms without hooks.

class TNetAHE : public TNetXiScoType<TypeAHE, TypeNetAHE> {
 public:
  TS_CLASSE(TNetAHE, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetAlignementPrevisionnel
    : public TNetXiScoType<TypeAlignementPrevisionnel, TypeNetAlignementPrevisionnel> {
 public:
  TS_CLASSE(TNetAlignementPrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentMatiere",
                 .ChampNumero = u"NumeroMatiere",
                 .Cible = &TXiMatiere::ClasseStatique(),
                 .Obligatoire = true});
  }
};
class TNetAlignementMatierePrevisionnel
    : public TNetXiScoType<TypeAlignementMatierePrevisionnel,
                           TypeNetAlignementMatierePrevisionnel> {
 public:
  TS_CLASSE(TNetAlignementMatierePrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentMatiere",
                 .ChampNumero = u"NumeroMatiere",
                 .Cible = &TXiMatiere::ClasseStatique(),
                 .Obligatoire = true});
    r.push_back({.ChampIdent = u"IdentAlignementPrevisionnel",
                 .ChampNumero = u"NumeroAlignementPrev",
                 .Cible = &TXiAlignementPrevisionnel::ClasseStatique(),
                 .Obligatoire = true});
  }
};
class TNetAlternance : public TNetXiScoType<TypeAlternance, TypeNetAlternance> {
 public:
  TS_CLASSE(TNetAlternance, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetCalendrier : public TNetXiScoType<TypeCalendrier, TypeNetCalendrier> {
 public:
  TS_CLASSE(TNetCalendrier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Creators.

// The five predefined alternations, by their origin only; a failing
// service leaves the slot none.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiAlternance* t = FBaseXiSco->XiAlternance();
    const uint32_t N =
        FBaseXiSco->ParametresAnnee() ? FBaseXiSco->ParametresAnnee()->GetNombreSemaines() : 0;
    TypeDomaine LAnnee;
    LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
    const struct {
      TypeOrigineCreationAlternance Origine;
      UString Code;
      uint32_t Numerateur;
      TypeChoixFrequencePlace Choix;
      TypeDomaine Domaine;
    } LAlternances[] = {
        {OCA_Vide, UString(), 0, CChoixFrequenceH, TypeDomaine()},
        {OCA_Pre_H, Charger(RS_CodeAlternanceH), N, CChoixFrequenceH, LAnnee},
        {OCA_Pre_Q, Charger(RS_CodeAlternanceQ), (N + 1) / 2, CChoixFrequenceQZ, LAnnee},
        {OCA_Pre_Q1, Charger(RS_CodeAlternanceQ1), (N + 1) / 2, CChoixFrequenceQZ1, LAnnee},
        {OCA_Pre_Q2, Charger(RS_CodeAlternanceQ2), (N + 1) / 2, CChoixFrequenceQZ2, LAnnee},
    };
    for (const auto& a : LAlternances) {
      uint32_t n = t->ChercherParOrigine(a.Origine);
      if (n == 0 && !ARechercheSeule) {
        try {
          if (auto s = GetServiceAlternance(FBaseXiSco))
            s->Creer(a.Origine, a.Code, a.Numerateur, a.Choix, a.Domaine, n);
        } catch (...) {
          TracerEchecArticleInitial(t, a.Origine, MessageDe(std::current_exception(), u"?"));
          n = 0;
        }
      }
      t->SetNumeroStd(a.Origine, n);
    }
  }
};

// The two predefined profiles. A user's profile of the same label is given
// the key through the service even when the creator only looks up.
class TGestionnaireArticlesInitiauxAutorisationProfesseur
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    Profil(OCAPr_Pre_Profil1, Charger(RS_LibelleProfil1), ARechercheSeule);
    Profil(OCAPr_Pre_Profil2, Charger(RS_LibelleProfil2), ARechercheSeule);
  }

 private:
  void Profil(TypeOrigineCreationAutorisationProfesseur AOrigine, const UString& ALibelle,
              bool ARechercheSeule) {
    TXiAutorisationProfesseur* t = FBaseXiSco->XiAutorisationProfesseur();
    if (t->GetNumeroStd(AOrigine) != 0) return;
    try {
      uint32_t LParLibelle = 0;
      for (int32_t i = 1; i <= t->NbArticles() && LParLibelle == 0; ++i) {
        const TypeAutorisationProfesseur* r = t->TrouverArticle(t->NumeroDeRang(i));
        if (r && r->Libelle == ALibelle) LParLibelle = t->NumeroDeRang(i);
      }
      if (LParLibelle != 0) {
        TypeAutorisationProfesseur r;
        t->Lire(LParLibelle, r);
        r.OrigineCreation = AOrigine;
        if (auto s = Service<IServiceAutorisationProfesseur>(FBaseXiSco))
          s->ModifierSurModele(LParLibelle, r);
        return;
      }
      if (ARechercheSeule) return;
      TypeAutorisationProfesseur r;
      t->ValeursParDefaut(r);
      r.OrigineCreation = AOrigine;
      r.Libelle = ALibelle;
      const IPtr<IConversionDroitProfDeKIV> LConversion = GetConversionDroitProfDeKIV();
      r.AutKiv = LConversion ? LConversion->DroitsParDefaut(AOrigine) : std::vector<uint8_t>();
      if (AOrigine == OCAPr_Pre_Profil2) {
        r.AutModeEnseignant.AccesServiceAutreProfs = true;
        r.AutModeEnseignant.AccesToutBulletin = true;
        r.AutModeEnseignant.MasquerAppreciation = false;
        TXiAutorisationProfesseur::AutorisationProfPrincipalParDefaut(
            r.AutTulvanex.AutProfPrincipal);
        TXiAutorisationProfesseur::AutorisationProfPrincipalParDefaut(
            r.AutModeEnseignant.AutProfPrincipal);
        TXiAutorisationProfesseur::AutorisationProfPrincipalParDefaut(
            r.AutInternet.AutProfPrincipal);
      }
      uint32_t n = 0;
      if (auto s = Service<IServiceCreationAutorisationProfesseur>(FBaseXiSco))
        s->CreerSurModele(r, n);
    } catch (...) {
      TracerEchecArticleInitial(t, AOrigine, MessageDe(std::current_exception(), u"?"));
    }
  }
};

template <class TCreateur>
IPtr<IGestionnaireArticlesInitiaux> CreerAC(TBaseXi* ABase) {
  return Nouveau<TCreateur>(ABase);
}

}  // namespace

const TDeclarationTableStockee& DeclarationAbsenceRessource() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"ABSENCERESSOURCE", &TXiAbsenceRessource::ClasseStatique(),
                    &ConstruireForme<TNetAbsenceRessource>, DepuisProduits(KV20AC, {}, {}));
  return d;
}

const TDeclarationTableStockee& DeclarationAHE() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"AHE", &TXiAHE::ClasseStatique(), &ConstruireForme<TNetAHE>,
                    DepuisProduits(KV20AC, {}, KV12AC));
  return d;
}

const TDeclarationTableStockee& DeclarationAlignementMatierePrevisionnel() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"ALIGNEMENTMATIEREPREVISIONNEL", &TXiAlignementMatierePrevisionnel::ClasseStatique(),
      &ConstruireForme<TNetAlignementMatierePrevisionnel>, DepuisProduits(KV20AC, {}, KV20AC));
  return d;
}

const TDeclarationTableStockee& DeclarationAlignementPrevisionnel() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"ALIGNEMENTPREVISIONNEL", &TXiAlignementPrevisionnel::ClasseStatique(),
      &ConstruireForme<TNetAlignementPrevisionnel>, DepuisProduits(KV20AC, {}, KV20AC));
  return d;
}

const TDeclarationTableStockee& DeclarationAlternance() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"ALTERNANCE", &TXiAlternance::ClasseStatique(),
                           &ConstruireForme<TNetAlternance>, DepuisProduits(KV20AC, {}, KV12AC));
    r.Createur = &CreerAC<TGestionnaireArticlesInitiauxAlternance>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationAnnulationCours() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"ANNULATIONCOURS", &TXiAnnulationCours::ClasseStatique(),
                      &ConstruireForme<TNetAnnulationCours>, DepuisProduits(KV20AC, {}, KV8_0_1AC));
    // Files below 23 are read with the current form.
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetAnnulationCours>},
                         {TypeVersion{24}, &ConstruireForme<TNetAnnulationCours23>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationAutorisationProfesseur() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"AUTORISATIONPROFESSEUR", &TXiAutorisationProfesseur::ClasseStatique(),
                           &ConstruireForme<TNetAutorisationProfesseur>,
                           DepuisProduits(KV20AC, KV16AC, {}));
    r.FormesAnciennes = {
        {TypeVersion{21}, &ConstruireForme<TNetAutorisationProfesseurAvant21_0_0>},
        {TypeVersion{22}, &ConstruireForme<TNetAutorisationProfesseurSCOAvant22_0_0>},
        {TypeVersion{22, 0, 1, 1}, &ConstruireForme<TNetAutorisationProfesseurSCOAvant22_0_1_1>},
        {TypeVersion{23}, &ConstruireForme<TNetAutorisationProfesseurSCOAvant23_0_0>},
        {TypeVersion{24}, &ConstruireForme<TNetAutorisationProfesseurSCOAvant24_0_0>},
    };
    r.Createur = &CreerAC<TGestionnaireArticlesInitiauxAutorisationProfesseur>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCalendrier() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CALENDRIER", &TXiCalendrier::ClasseStatique(),
                    &ConstruireForme<TNetCalendrier>, DepuisProduits(KV20AC, {}, KV12AC));
  return d;
}

const TDeclarationTableStockee& DeclarationSequenceGrille() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"SEQUENCEGRILLE", nullptr, &ConstruireForme<TNetSequenceGrilleAvant23>, {});
    // Only the school-life product's files below 23; no other base declares
    // the table (the last row reaches the highest version).
    r.FormesAnciennes = {
        {TypeVersion{23}, &ConstruireForme<TNetSequenceGrilleAvant23>, 1u << PCV_MALVERO},
        {TypeVersion{255, 255, 255, 255}, nullptr}};
    return r;
  }();
  return d;
}

// Without the obsolete grid sequences, which the group declares last.
void AjouterDeclarationsAbsenceRessourceCalendrier(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationAbsenceRessource(), &DeclarationAHE(),
        &DeclarationAlignementMatierePrevisionnel(), &DeclarationAlignementPrevisionnel(),
        &DeclarationAlternance(), &DeclarationAnnulationCours(),
        &DeclarationAutorisationProfesseur(), &DeclarationCalendrier()})
    AListe.push_back(d);
}

}  // namespace tessaron
