// The predefined places of pupil files, contact media and orientation
// models, and the services their creators call.
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/life/FormesScoLettresModeles.h"
#include "school/forms/life/FormesScoLettresModelesInternes.h"
#include "school/interfaces/life/ServiceSco_LieuDossier.h"
#include "school/interfaces/life/ServiceSco_ModeleOrientation.h"

namespace tessaron {

// Fills three tables with their predefined records and hands out the services that write two of
// them. Each creator class walks a constant table of rows, uses Chercher to see whether a record
// already stands for the row, and writes through a service or, for media, straight into the table.
// Writes run inside SansEchec, so a refused record is traced and the loop goes on with the next
// row. Places are only added to a table that was empty, while media and models are looked up on
// each call of CreerArticlesInitiaux and written unless it is search-only.
IPtr<IServiceLieuDossier> GetServiceLieuDossier(const TBaseXi* ABase) {
  return ServiceRecense<IServiceLieuDossier>(ABase);
}
IPtr<IServiceLieuDossier> GetServiceLieuDossier(TListeProxiesServicesInvocables* AProxies) {
  // ProxyRecense is asked first, so a list that does not know this service gives nullptr instead
  // of reaching GetService. A null list gives nullptr too.
  if (!AProxies || !AProxies->ProxyRecense(IServiceLieuDossier::IID)) return nullptr;
  return AProxies->GetService<IServiceLieuDossier>();
}
IPtr<IServiceModeleOrientation> GetServiceModeleOrientation(const TBaseXi* ABase) {
  return ServiceRecense<IServiceModeleOrientation>(ABase);
}
IPtr<IServiceModeleOrientation> GetServiceModeleOrientation(
    TListeProxiesServicesInvocables* AProxies) {
  if (!AProxies || !AProxies->ProxyRecense(IServiceModeleOrientation::IID)) return nullptr;
  return AProxies->GetService<IServiceModeleOrientation>();
}

const TLieuDossierPredefini KLieuxDossierPredefinis[9] = {
    {OCLD_Expl_VieScolaire_Etablissement, LD_VieScolaire, u"L'établissement"},
    {OCLD_Expl_VieScolaire_CoursRecreation, LD_VieScolaire, u"Cours de récréation"},
    {OCLD_Expl_VieScolaire_SalleClasse, LD_VieScolaire, u"Salle de classe"},
    {OCLD_Expl_VieScolaire_Gymnase, LD_VieScolaire, u"Gymnase"},
    {OCLD_Expl_VieScolaire_SalleRetenue, LD_VieScolaire, u"Salle de retenue"},
    {OCLD_Expl_VieScolaire_Maison, LD_VieScolaire, u"Maison"},
    {OCLD_Expl_Stage_College, LD_Stage, u"Au collège"},
    {OCLD_Expl_Stage_Lycee, LD_Stage, u"Au lycée"},
    {OCLD_Expl_Stage_Entreprise, LD_Stage, u"En entreprise"},
};

const TMediaPredefini KMediasPredefinis[6] = {
    {OCM_Pre_Telephone, u"Téléphone", u"Tél"},
    {OCM_Pre_Lettre, u"Courrier", u"Cou"},
    {OCM_Pre_Fax, u"Fax", u"Fax"},
    {OCM_Pre_Mail, u"E-mail", u"Mail"},
    {OCM_Pre_Entretien, u"Entretien", u"Entr"},
    {OCM_Pre_SMS, u"SMS", u"SMS"},
};

// The list gives the rank of each of the 18 columns: in the CSP row the leading 5 puts column 0 in
// fifth place, and the 1 at index 10 makes that column first. Each filled list holds 1 to 18 once.
// Standard leaves it empty because its case below does not read it.
const TModeleOrientationPredefini KModelesOrientationPredefinis[5] = {
    {OCMO_Pre_Standard, u"Standard", {}},
    {OCMO_Pre_CSP, u"CSP", {5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15, 16, 17, 18}},
    {OCMO_Pre_Secteur, u"Secteur", {6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15, 16, 17, 18}},
    {OCMO_Pre_EtablissementOrigine,
     u"Etablissement d'origine",
     {8, 4, 9, 2, 5, 3, 11, 1, 12, 13, 14, 6, 10, 7, 15, 16, 17, 18}},
    {OCMO_Pre_FillesGarcons,
     u"Filles/Garçons",
     {8, 4, 9, 2, 5, 3, 1, 10, 11, 12, 13, 6, 14, 7, 15, 16, 17, 18}},
};

namespace lettres_modeles_initiaux {

// The first article of t meeting ACondition, or 0.
template <class T, class F>
uint32_t Chercher(TXiClientServeur<T>* t, F ACondition) {
  T r;
  // Ranks run from 1 to NbArticles, but what is returned is the article's number. An article that
  // cannot be read is skipped, and with several matches the lowest rank wins.
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (t->Lire(n, r) && ACondition(r)) return n;
  }
  return 0;
}

// Runs AEtape; a failure is traced and swallowed.
template <class F>
void SansEchec(const TCustomXi* t, int64_t ACle, F AEtape) {
  // Steps hand back results through captured references, so after a failure the caller goes on
  // with what these hold: an n of 0 stays 0 unless the service had already written it.
  try {
    AEtape();
  } catch (...) {
    TracerEchecArticleInitial(t, ACle, MessageDe(std::current_exception(), u"?"));
  }
}

// The nine places, only in a table that held no article.
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    TXiLieuDossier* t = FBaseXiSco->XiLieuDossier();
    // The count comes from the caller and is not read from the table here, so the searches by
    // origin and by name below still guard against a place that is present by now.
    if (ANbArticlesAvant != 0 || !t) return;
    IPtr<IServiceLieuDossier> s = GetServiceLieuDossier(FBaseXiSco);
    for (const TLieuDossierPredefini& p : KLieuxDossierPredefinis) {
      if (Chercher(t, [&](const TypeLieuDossier& r) { return r.OrigineCreation == p.Origine; }) !=
          0)
        continue;
      TypeLieuDossier r;
      t->ValeursParDefaut(r);
      r.OrigineCreation = p.Origine;
      r.GenreLieu = p.Genre;
      r.Nom = p.Nom;
      // A place that bears the row's name under another origin is changed in place, so no second
      // "Gymnase" appears next to a user's own.
      const uint32_t n = Chercher(t, [&](const TypeLieuDossier& x) { return x.Nom == p.Nom; });
      if (!s) continue;
      SansEchec(t, p.Origine, [&] {
        if (n != 0) {
          s->ModifierSurModele(n, r);
        } else {
          uint32_t LCree = 0;
          s->CreerSurModele(r, LCree);
        }
      });
    }
  }
};

// Six media, each with Envoi true then false, found by (label, Envoi).
class TGestionnaireArticlesInitiauxMedia : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiMedia* t = FBaseXiSco->XiMedia();
    if (!t) return;
    // Both records of a medium carry the same origin, which therefore cannot tell them apart;
    // label and Envoi are compared instead. Six rows give up to twelve records.
    for (const TMediaPredefini& p : KMediasPredefinis)
      for (const bool LEnvoi : {true, false}) {
        TypeMedia r;
        t->ValeursParDefaut(r);
        r.OrigineCreation = p.Origine;
        r.Libelle = p.Libelle;
        r.Code = p.Code;
        r.Envoi = LEnvoi;
        if (Chercher(t,
                     [&](const TypeMedia& x) {
                       return x.Libelle == r.Libelle && x.Envoi == LEnvoi;
                     }) != 0 ||
            ARechercheSeule)
          continue;
        SansEchec(t, p.Origine, [&] { t->CreerArticle(r); });
      }
  }
};

// The five models; see the steps per label below.
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiModeleOrientation* t = FBaseXiSco->XiModeleOrientation();
    if (!t) return;
    const bool LCreation = !ARechercheSeule;
    IPtr<IServiceModeleOrientation> s = GetServiceModeleOrientation(FBaseXiSco);
    for (const TModeleOrientationPredefini& p : KModelesOrientationPredefinis) {
      // A model that already has the row's origin is left as it is, whatever its label, ranks or
      // widths are now. Only rows without one go on to the search by label.
      if (Chercher(t, [&](const TypeModeleOrientation& r) {
            return r.OrigineCreation == p.Origine;
          }) != 0)
        continue;
      uint32_t n =
          Chercher(t, [&](const TypeModeleOrientation& r) { return r.Libelle == p.Libelle; });
      switch (p.Origine) {
        case OCMO_Pre_Standard:
          // A user "Standard" becomes the predefined model; its ranks stay.
          if (!LCreation) break;
          // Creer takes just the label, so origin, visibility and widths are put in by the second
          // step. n receives the new number; if it stays 0 there is nothing to read and the case
          // ends.
          if (n == 0 && s) SansEchec(t, p.Origine, [&] { s->Creer(p.Libelle, n); });
          if (n == 0) break;
          SansEchec(t, p.Origine, [&] {
            TypeModeleOrientation r;
            if (!t->Lire(n, r)) return;
            r.OrigineCreation = p.Origine;
            r.TabVisibleCol.fill(true);
            r.TabLargeurCol = LargeursParDefautColonnesOrientation();
            // Indexes count from 0, so these are the sixteenth and seventeenth columns.
            r.TabVisibleCol[15] = r.TabVisibleCol[16] = false;
            t->Modifier(n, r);
          });
          break;
        case OCMO_Pre_CSP:
        case OCMO_Pre_Secteur:
          if (!LCreation) break;
          // A model found by label only takes the origin and keeps its own columns. The row's
          // ranks serve just for a new model, which needs the service.
          if (n != 0) {
            SansEchec(t, p.Origine, [&] {
              TypeModeleOrientation r;
              if (!t->Lire(n, r)) return;
              r.OrigineCreation = p.Origine;
              t->Modifier(n, r);
            });
          } else if (s) {
            TypeModeleOrientation r = Modele(t, p);
            r.TabVisibleCol.fill(true);
            r.TabVisibleCol[15] = r.TabVisibleCol[16] = r.TabVisibleCol[17] = false;
            SansEchec(t, p.Origine, [&] { s->CreerSurModele(r, n); });
          }
          break;
        default:
          // A user model of that label stays a user model.
          if (!LCreation || n != 0 || !s) break;
          TypeModeleOrientation r = Modele(t, p);
          // Ranks 1 to 7 are shown. For "Etablissement d'origine" these are columns 1, 3, 4, 5, 7,
          // 11 and 13, whose ranks are 4, 2, 5, 3, 1, 6 and 7.
          for (size_t i = 0; i < r.TabRangCol.size(); ++i) r.TabVisibleCol[i] = r.TabRangCol[i] < 8;
          SansEchec(t, p.Origine, [&] { s->CreerSurModele(r, n); });
          break;
      }
    }
  }

 private:
  // The table's defaults go in first and the row's values over them. Visibility is left to the
  // caller, since the two cases that use this choose it differently.
  static TypeModeleOrientation Modele(TXiModeleOrientation* t,
                                      const TModeleOrientationPredefini& p) {
    TypeModeleOrientation r;
    t->ValeursParDefaut(r);
    r.Libelle = p.Libelle;
    r.OrigineCreation = p.Origine;
    r.TabRangCol = p.Rangs;
    r.TabLargeurCol = LargeursParDefautColonnesOrientation();
    return r;
  }
};

}  // namespace lettres_modeles_initiaux

IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireLieuDossier(TBaseXi* b) {
  return Nouveau<lettres_modeles_initiaux::TGestionnaireArticlesInitiauxLieuDossier>(b);
}
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireMedia(TBaseXi* b) {
  return Nouveau<lettres_modeles_initiaux::TGestionnaireArticlesInitiauxMedia>(b);
}
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireModeleOrientation(TBaseXi* b) {
  return Nouveau<lettres_modeles_initiaux::TGestionnaireArticlesInitiauxModeleOrientation>(b);
}

}  // namespace tessaron
