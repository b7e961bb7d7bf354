// The predefined letter templates and their documents. Documents are files
// of two kinds: 2, the base's letter documents, and 11, the templates
// delivered with the program. Every name joined to a kind's folder goes
// through the checked join (TPath::CheminVerifie), which also finds a
// delivered file whatever the case of its name.
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/life/FormesScoLettresModelesInternes.h"
#include "school/interfaces/life/ServiceSco_LettreType.h"
#include "school/interfaces/life/ServiceSco_LettreTypeCP.h"
#include "school/interfaces/settings/ServiceSco_FichierExterneDocuments.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ModeleSansDocumentGarde,
                  u"Modèle de lettre \"%s\" sans document : gardé sous ce libellé");

namespace lettres_types_initiales {

constexpr TypeOptionsVisibiliteMessage V(std::initializer_list<TypeOptionVisibiliteMessage> v) {
  TypeOptionsVisibiliteMessage r;
  for (auto x : v) r.Inclure(x);
  return r;
}

struct TLettreTypePredefinie {
  TypeOrigineCreationLettreType Origine;
  const char16_t* Libelle;
  const char16_t* Fichier;
  TypeOptionsVisibiliteMessage Visibilite;
  TypeProduitCorvalis Produit;
  TypeCategorieMessage Categorie;
  TypeGenreIndividu Cible;
  TypeGenreIndividu Destinataire;
};

constexpr TypeOptionsVisibiliteMessage KEV = V({OVM_Eleves, OVM_VS});

// The first nine rows for PCV_KIV and PCV_MALVERO, the others for PCV_MALVERO.
const TLettreTypePredefinie KLettresTypes[44] = {
    {OCLT_Pre_ProfMotDePasseKIV, u"Mot de passe", u"PROF_MDP.COU", V({OVM_Client}), PCV_KIV,
     CM_MotDePasse, GI_Professeur, GI_Professeur},
    {OCLT_Pre_ProfDemandeDeRemplacement, u"Lettre de demande de remplacement",
     u"PROF_DEMANDEREMP.COU", V({OVM_VS}), PCV_KIV, CM_DemandePourRemplacement, GI_Professeur,
     GI_Professeur},
    {OCLT_Pre_ProfRemplacement, u"Lettre de remplacement", u"PROF_REMP.COU", V({OVM_VS}), PCV_KIV,
     CM_Remplacement, GI_Professeur, GI_Professeur},
    {OCLT_Pre_ProfAbsencesProf, u"Récapitulatif des absences", u"PROF_RECAPABS.COU", V({OVM_VS}),
     PCV_KIV, CM_Absence, GI_Professeur, GI_Professeur},
    {OCLT_Pre_ProfConvocationsConseils, u"Convocations aux conseils", u"PROF_CONS.COU", V({OVM_VS}),
     PCV_KIV, CM_Conseil, GI_Professeur, GI_Professeur},
    {OCLT_Pre_RespConvocationsConseils, u"Convocations aux conseils", u"RESP_CONSEIL.COU", KEV,
     PCV_KIV, CM_Conseil, GI_Responsable, GI_Responsable},
    {OCLT_Pre_EleveConvocationConseils, u"Convocations aux conseils", u"ELEVE_CONS.COU", KEV,
     PCV_KIV, CM_Conseil, GI_Eleve, GI_Eleve},
    {OCLT_Pre_PersonnelConvocationConseils, u"Convocations aux conseils", u"PERS_CONSEIL.COU",
     V({OVM_VS}), PCV_KIV, CM_Conseil, GI_Personnel, GI_Personnel},
    {OCLT_Pre_EleveCertifScoDouble, u"Certificat de scolarité", u"ELEVE_CERTIF.COU", KEV, PCV_KIV,
     CM_Divers, GI_Eleve, GI_Eleve},
    {OCLT_Pre_RespAbsenceEleve1erEnvoi, u"1er envoi-Absence", u"ABS_ENV.COU", KEV, PCV_MALVERO,
     CM_Absence, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespAbsenceEleve1erRappel, u"1er rappel-Absence", u"ABS_RAP1.COU", KEV, PCV_MALVERO,
     CM_Absence, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespAbsenceEleve2emeRappel, u"2eme rappel-Absence", u"ABS_RAP2.COU", KEV, PCV_MALVERO,
     CM_Absence, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespRetardEleve1erEnvoi, u"1er envoi-Retard", u"RET_ENV.COU", KEV, PCV_MALVERO,
     CM_Retard, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespPunitionDevoirSup, u"Devoir supl", u"DEV_SUP.COU", KEV, PCV_MALVERO, CM_Devoir,
     GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespPunitionExclusionCours, u"Exclusion_cours", u"EXC_COUR.COU", KEV, PCV_MALVERO,
     CM_Exclusion, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespPunitionRetenue, u"Retenue", u"RETENUE.COU", KEV, PCV_MALVERO, CM_Retenue,
     GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespPunitionTIG, u"TIG", u"TIG.COU", KEV, PCV_MALVERO, CM_TIG, GI_Eleve,
     GI_Responsable},
    {OCLT_Pre_RespSanctionAvertissement, u"Avertissement", u"AVERTIS.COU", KEV, PCV_MALVERO,
     CM_Sanction, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespSanctionBlame, u"Blâme", u"BLAME.COU", KEV, PCV_MALVERO, CM_Sanction, GI_Eleve,
     GI_Responsable},
    {OCLT_Pre_RespSanctionExclusionDefinitive, u"Exclusion définitive", u"EXC_DEF.COU", KEV,
     PCV_MALVERO, CM_Sanction, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespSanctionExclusionTemporaire, u"Exclusion temporaire", u"EXC_TEMP.COU", KEV,
     PCV_MALVERO, CM_Sanction, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespSanctionExclusionInternat, u"Exclusion internat", u"EXC_INT.COU", KEV,
     PCV_MALVERO, CM_Sanction, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespSanctionExclusionDP, u"Exclusion DP", u"EXC_DP.COU", KEV, PCV_MALVERO,
     CM_Sanction, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespCertifScoSimple, u"Certif_scolarité (1)", u"CERTIF_1.COU", KEV, PCV_MALVERO,
     CM_Divers, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespCertifScoDouble, u"Certif_scolarité (2)", u"CERTIF_2.COU", KEV, PCV_MALVERO,
     CM_Divers, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespDecharge,
     u"Décharge",
     u"DECHARGE.COU",
     {},
     PCV_MALVERO,
     CM_Divers,
     GI_Eleve,
     GI_Responsable},
    {OCLT_Pre_RespASSR, u"ASSR", u"ASSR.COU", {}, PCV_MALVERO, CM_Divers, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespSiteInternet, u"Espace Parents", u"INTERNET.COU", V({OVM_Eleves, OVM_HTTP}),
     PCV_MALVERO, CM_ResponsableSansEleve, GI_Responsable, GI_Responsable},
    {OCLT_Pre_RespVisiteMedicale,
     u"Visite médicale",
     u"VISITMED.COU",
     {},
     PCV_MALVERO,
     CM_Infirmerie,
     GI_Eleve,
     GI_Responsable},
    {OCLT_Pre_ProfMotDePasse, u"Espace Professeurs", u"MDP_PROF.COU", V({OVM_Client}), PCV_MALVERO,
     CM_MotDePasse, GI_Professeur, GI_Professeur},
    {OCLT_Pre_ProfStage, u"Ordre de mission", u"OrdreDeMission.COU", V({OVM_Eleves, OVM_Stages}),
     PCV_MALVERO, CM_Stage, GI_Eleve, GI_Professeur},
    {OCLT_Pre_MDSAbsencesStagiaire, u"Absences stagiaire", u"ABS_MDS.COU",
     V({OVM_Eleves, OVM_Stages, OVM_VS}), PCV_MALVERO, CM_Absence, GI_Eleve, GI_MaitreDeStage},
    {OCLT_Pre_MDSConventionStageCLG, u"Convention stage CLG", u"CONV_CLG.COU",
     V({OVM_Eleves, OVM_Stages}), PCV_MALVERO, CM_Stage, GI_Eleve, GI_MaitreDeStage},
    {OCLT_Pre_MDSConventionStageLP, u"Convention stage LP", u"CONV_LYC.COU",
     V({OVM_Eleves, OVM_Stages}), PCV_MALVERO, CM_Stage, GI_Eleve, GI_MaitreDeStage},
    {OCLT_Pre_MDSEspaceEntreprise, u"Espace Entreprise", u"MDP_MDS.COU",
     V({OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages}), PCV_MALVERO, CM_MotDePasse,
     GI_MaitreDeStage, GI_MaitreDeStage},
    {OCLT_Pre_IPREspaceAcademie, u"Espace Académie", u"ACADEMIE.COU",
     V({OVM_Administrateur, OVM_HTTP, OVM_VS}), PCV_MALVERO, CM_Divers, GI_IPR, GI_IPR},
    {OCLT_Pre_ModeVS, u"Mode Vie Scolaire", u"MDP_VSUSERS.COU", V({OVM_Client}), PCV_MALVERO,
     CM_MotDePasse, GI_Personnel, GI_Personnel},
    {OCLT_Pre_PrsENT_TaxeApprentissage, u"Taxe d'apprentissage", u"PRSENT_Taxe d'apprentissage.COU",
     V({OVM_Stages}), PCV_MALVERO, CM_Divers, GI_PersonnelEntreprise, GI_PersonnelEntreprise},
    {OCLT_Pre_RespSanctionMesureResponsabilisation, u"Mesure de responsabilisation",
     u"RESP_Mesure de responsabilisation.COU", KEV, PCV_MALVERO, CM_Sanction, GI_Eleve,
     GI_Responsable},
    {OCLT_Pre_RespSanctionExclusionClasse, u"Exclusion de classe", u"RESP_Exclusion de classe.COU",
     KEV, PCV_MALVERO, CM_Sanction, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespAlerteParent, u"Alerte aux parents", u"RESP_Alerte aux parents.COU", KEV,
     PCV_MALVERO, CM_Alerte, GI_Eleve, GI_Responsable},
    {OCLT_Pre_RespInfoSignalementAcad, u"Info signalement académie",
     u"RESP_Info signalement académie.COU", KEV, PCV_MALVERO, CM_Alerte, GI_Eleve, GI_Responsable},
    {OCLT_Pre_AcadDossierIndividuel, u"Dossier individuel", u"ACAD_Dossier individuel.COU", KEV,
     PCV_MALVERO, CM_Alerte, GI_Eleve, GI_Academie},
    {OCLT_Pre_AcadSignalementAcademie, u"Signalement Académique",
     u"ACAD_Signalement Académique.COU", KEV, PCV_MALVERO, CM_Alerte, GI_Eleve, GI_Academie},
};

constexpr uint32_t KGenreDocumentsBase = 2;
constexpr uint32_t KGenreModelesLivres = 11;

// Runs AEtape; a failure is traced and swallowed.
template <class F>
void SansEchec(const TCustomXi* t, int64_t ACle, F AEtape) {
  try {
    AEtape();
  } catch (...) {
    TracerEchecArticleInitial(t, ACle, MessageDe(std::current_exception(), u"?"));
  }
}

bool Echoue(const IPtr<IResultat>& r) {
  return r && (r->EstErreur() || r->EstAnnulation());
}

TDateTime Maintenant() {
  return chemins::VersDateTimeLocal(InstantMural());
}

class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxNebrix {
 public:
  TGestionnaireArticlesInitiauxLettreType(TBaseXi* ABaseXi, TypeProduitCorvalis AProduit)
      : TGestionnaireArticlesInitiauxNebrix(ABaseXi), FProduit(AProduit) {}

  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiLettreType* t = FBaseXiSco->XiLettreType();
    if (!t) return;
    t->ViderPredefinis();
    if (FProduit != PCV_KIV && FProduit != PCV_MALVERO) return;
    FModeles = ServiceRecense<IServiceLettreType>(FBaseXiSco);
    FModelesCP = ServiceRecense<IServiceLettreTypeCP>(FBaseXiSco);
    FFichiers = ServiceRecense<IServiceFichierExterneDocuments>(FBaseXiSco);
    const size_t LNombre = FProduit == PCV_MALVERO ? std::size(KLettresTypes) : 9;
    for (size_t i = 0; i < LNombre; ++i) {
      uint32_t n = 0;
      SansEchec(t, KLettresTypes[i].Origine,
                [&] { n = TrouverOuCreer(KLettresTypes[i], !ARechercheSeule); });
      if (n != 0 && t->ArticleExiste(n)) t->AjouterPredefini(n);
    }
  }

 private:
  using TCondition = std::function<bool(const TypeLettreType&)>;
  uint32_t Chercher(const TCondition& c) const {
    TXiLettreType* t = FBaseXiSco->XiLettreType();
    TypeLettreType r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && c(r)) return n;
    }
    return 0;
  }
  uint32_t ChercherCle(const UString& L, TypeGenreIndividu D, const TypeProduitsMessage& P) const {
    return Chercher([&](const TypeLettreType& r) {
      return r.Libelle == L && r.GenreDestinataire == D && r.ProduitsUtilisateurs == P;
    });
  }
  // The first "L_n" (n = 1, 2 ...) that no template holds with (D, P).
  UString LibelleLibre(const UString& L, TypeGenreIndividu D, const TypeProduitsMessage& P,
                       int& n) const {
    for (;; ++n) {
      UString c = L + u"_" + UString(Format(u"%d", {n}));
      if (ChercherCle(c, D, P) == 0) return c;
    }
  }
  TXiFichierExterne* Fichiers() const { return FBaseXiSco->XiFichierExterne(); }
  // The document ANom of kind AGenre, or none (missing, refused or unreadable).
  std::unique_ptr<TFluxSerialisable> Charger(uint32_t AGenre, const UString& ANom) const {
    try {
      const UString LRacine = Fichiers() ? Fichiers()->GetRepertoireRacineGenre(AGenre) : UString();
      if (LRacine.empty()) return nullptr;
      std::string v;
      if (!LireFichierEntier(VersUtf8(TPath::CheminVerifie(LRacine, ANom)), v)) return nullptr;
      auto s = std::make_unique<TFluxSerialisable>();
      if (!v.empty()) s->Write(v.data(), static_cast<int64_t>(v.size()));
      s->Seek(0, soBeginning);
      return s;
    } catch (...) {
      return nullptr;
    }
  }
  uint32_t Creer(const TLettreTypePredefinie& p, TFluxSerialisable* AContenu) {
    uint32_t n = 0;
    if (!FModeles) return 0;
    const TFluxSerialisable* c = AContenu;
    FModeles->Creer(p.Fichier, c, p.Origine, p.Libelle, p.Categorie, 0, 0, Maintenant(),
                    p.Destinataire, p.Cible, true, TypeProduitsMessage{p.Produit}, p.Visibilite, n);
    return n;
  }
  // The document of a blocking template renamed to ALibelle: its file takes
  // the template file name of that label; a file already holding that name is
  // moved aside first. A template without document keeps its new label and
  // is reported (it is never deleted: its user may still need it).
  void RenommerDocument(uint32_t ABloquant, const UString& ALibelle, TypeGenreIndividu D) {
    TXiLettreType* t = FBaseXiSco->XiLettreType();
    TypeLettreType r;
    if (!t->Lire(ABloquant, r) || !Fichiers()) return;
    std::unique_ptr<TFluxSerialisable> LContenu;
    try {
      if (Fichiers()->ArticleExiste(r.NumeroFichierExterne))
        LContenu = Fichiers()->ChargerFichier(r.NumeroFichierExterne);
    } catch (...) {
      LContenu = nullptr;
    }
    if (!LContenu) {
      TracerEchecArticleInitial(t, r.OrigineCreation,
                                Format(RS_ModeleSansDocumentGarde, {ALibelle}));
      return;
    }
    const UString N = NomFichierModeleLettre(FProduit, D, ALibelle);
    TypeFichierExterne x;
    Fichiers()->Lire(r.NumeroFichierExterne, x);
    if (x.CheminRelatif == N || !FFichiers) return;
    const UString LRacine = Fichiers()->GetRepertoireRacineGenre(KGenreDocumentsBase);
    auto Libre = [&](bool APhysique) {
      for (int m = 1;; ++m) {
        const UString c =
            NomFichierModeleLettre(FProduit, D, ALibelle + u"_" + UString(Format(u"%d", {m})));
        if (Fichiers()->TrouverFichier(KGenreDocumentsBase, c) != 0) continue;
        if (APhysique && TPath::Exists(TPath::CheminVerifie(LRacine, c))) continue;
        return c;
      }
    };
    if (const uint32_t LOccupant = Fichiers()->TrouverFichier(KGenreDocumentsBase, N)) {
      FFichiers->ModifierNomFichier(LOccupant, Libre(false), true);
    } else if (!LRacine.empty() && TPath::Exists(TPath::CheminVerifie(LRacine, N))) {
      const std::string LSource = VersUtf8(TPath::CheminVerifie(LRacine, N));
      const std::string LCible = VersUtf8(TPath::CheminVerifie(LRacine, Libre(true)));
      if (SystemeFichiers().Renommer(LSource, LCible) != 0)
        throw std::filesystem::filesystem_error("cannot rename", LSource, LCible,
                                                std::error_code(errno, std::generic_category()));
    }
    FFichiers->ModifierNomFichier(r.NumeroFichierExterne, N, true);
    LContenu->Seek(0, soBeginning);
    const TFluxSerialisable* c = LContenu.get();
    FFichiers->ModifierEnregistrement(r.NumeroFichierExterne, c);
  }

  uint32_t TrouverOuCreer(const TLettreTypePredefinie& p, bool ACreation) {
    TXiLettreType* t = FBaseXiSco->XiLettreType();
    const UString L = p.Libelle;
    const TypeGenreIndividu D = p.Destinataire;
    const TypeProduitsMessage P{p.Produit};
    uint32_t LCandidat =
        Chercher([&](const TypeLettreType& r) { return r.OrigineCreation == p.Origine; });
    TypeLettreType r;
    if (LCandidat != 0 && t->Lire(LCandidat, r) && ACreation &&
        r.GenreDestinataire != GenreIndividuDeOrigineCreationLettreType(p.Origine)) {
      // A predefined template for the wrong kind of person: it becomes the
      // user's, and a new one is made.
      if (FModelesCP)
        SansEchec(t, p.Origine,
                  [&] { FModelesCP->ModifierOrigineCreation(LCandidat, OCLT_Utilisateur); });
      if (const uint32_t LBloquant = ChercherCle(L, D, P); LBloquant != 0 && FModelesCP) {
        int n = 1;
        const UString LNouveau = LibelleLibre(L, D, P, n);
        SansEchec(t, p.Origine, [&] {
          if (!Echoue(FModelesCP->ModifierLibelle(LBloquant, LNouveau)))
            RenommerDocument(LBloquant, LNouveau, D);
        });
      }
      std::unique_ptr<TFluxSerialisable> LContenu = Charger(KGenreModelesLivres, p.Fichier);
      uint32_t LCree = 0;
      if (LContenu) SansEchec(t, p.Origine, [&] { LCree = Creer(p, LContenu.get()); });
      return LCree;
    }
    if (LCandidat == 0) {
      LCandidat = ChercherCle(L, D, P);
      if (LCandidat != 0 && ACreation && FModelesCP)
        SansEchec(t, p.Origine, [&] { FModelesCP->ModifierOrigineCreation(LCandidat, p.Origine); });
    }
    if (LCandidat == 0 && Fichiers()) {
      if (const uint32_t f = Fichiers()->TrouverFichier(KGenreDocumentsBase, p.Fichier))
        LCandidat = Chercher([&](const TypeLettreType& x) { return x.NumeroFichierExterne == f; });
    }
    if (LCandidat != 0 && ACreation && FModelesCP && t->Lire(LCandidat, r) && r.Libelle != L) {
      SansEchec(t, p.Origine, [&] {
        if (!Echoue(FModelesCP->ModifierLibelle(LCandidat, L))) return;
        // The label is held: free it for a later run.
        uint32_t LTenant = ChercherCle(L, D, P);
        for (int n = 1; LTenant != 0 && n < 1000; ++n) {
          const UString c = L + u"_" + UString(Format(u"%d", {n}));
          if (!Echoue(FModelesCP->ModifierLibelle(LTenant, c))) break;
        }
      });
    }
    if (ACreation && FBaseXiSco->GenreBase() == 0) {
      std::unique_ptr<TFluxSerialisable> LContenu = Charger(KGenreDocumentsBase, p.Fichier);
      if (!LContenu) LContenu = Charger(KGenreModelesLivres, p.Fichier);
      if (LContenu) {
        if (LCandidat == 0) {
          SansEchec(t, p.Origine, [&] { LCandidat = Creer(p, LContenu.get()); });
        } else if (t->Lire(LCandidat, r) && Fichiers()) {
          SansEchec(t, p.Origine, [&] {
            TypeFichierExterne x;
            if (FFichiers && Fichiers()->Lire(r.NumeroFichierExterne, x) &&
                x.CheminRelatif != p.Fichier) {
              FFichiers->ModifierNomFichier(r.NumeroFichierExterne, p.Fichier, false);
              const TFluxSerialisable* c = LContenu.get();
              FFichiers->ModifierEnregistrement(r.NumeroFichierExterne, c);
            }
            if (FModelesCP && (!Fichiers()->FichierPhysiqueExiste(r.NumeroFichierExterne) ||
                               !Fichiers()->FichierSynchronise(r.NumeroFichierExterne))) {
              LContenu->Seek(0, soBeginning);
              const TFluxSerialisable* c = LContenu.get();
              FModelesCP->ModifierEnregistrementStreamFichier(LCandidat, c);
            }
          });
        }
      }
    }
    return LCandidat;
  }

  TypeProduitCorvalis FProduit;
  IPtr<IServiceLettreType> FModeles;
  IPtr<IServiceLettreTypeCP> FModelesCP;
  IPtr<IServiceFichierExterneDocuments> FFichiers;
};

}  // namespace lettres_types_initiales

UString NomFichierModeleLettre(TypeProduitCorvalis AProduit, TypeGenreIndividu ADestinataire,
                               const UString& ALibelle) {
  size_t d = 0, f = ALibelle.size();
  while (d < f && ALibelle[d] <= 32) ++d;
  while (f > d && ALibelle[f - 1] <= 32) --f;
  UString LNom = ALibelle.substr(d, f - d);
  // One name inside the folder: no separator, drive or control character.
  for (char16_t& c : LNom)
    if (c < 32 || c == u'/' || c == u'\\' || c == u':') c = u'_';
  if (LNom == u"." || LNom == u"..") LNom = u"_";
  const UString LPrefixe = AProduit == PCV_KIV ? u"KIV_" : AProduit == PCV_MALVERO ? u"MALV_" : u"";
  return LPrefixe + PrefixeGenreIndividu(ADestinataire) + LNom + u".COU";
}

TypeProduitCorvalis& ProduitApplicationLettresTypes() {
  static TypeProduitCorvalis p = PCV_KIV;
  return p;
}

IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireLettreType(TBaseXi* b) {
  return Nouveau<lettres_types_initiales::TGestionnaireArticlesInitiauxLettreType>(
      b, ProduitApplicationLettresTypes());
}

}  // namespace tessaron
