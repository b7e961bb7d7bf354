// The installation of the publishers' quizzes.
#include <algorithm>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/grading/FormesScoQCMServices.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/grading/ServiceSco_QCMEditeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

namespace qcmsco3 {

TS_RESOURCESTRING(RS_DossierEditeurIllisible, u"Dossier de l'éditeur %s illisible : ignoré");
TS_RESOURCESTRING(RS_DossierEditeurRefuse, u"Dossier de l'éditeur %s refusé : %s");
TS_RESOURCESTRING(RS_QCMSansImport, u"Pas d'import de QCM : %s non importé");

TFabriqueImportateurQCM& Fabrique() {
  static TFabriqueImportateurQCM f;
  return f;
}

// "*.xml" in any case.
bool EstFichierXML(const UString& ANom) {
  if (ANom.size() < 4) return false;
  UString e = ANom.substr(ANom.size() - 4);
  for (char16_t& c : e)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return e == u".xml";
}

}  // namespace qcmsco3

using namespace qcmsco3;

void EnregistrerFabriqueImportateurQCM(TFabriqueImportateurQCM AFabrique) {
  Fabrique() = std::move(AFabrique);
}
const TFabriqueImportateurQCM& FabriqueImportateurQCM() {
  return Fabrique();
}

void TGestionnaireArticlesInitiauxQCM::CreerArticlesInitiaux(bool ARechercheSeule) {
  FDossiersIgnores.clear();
  if (ARechercheSeule) return;
  TXiFichierExterne* LFichiers = FBaseXiSco->XiFichierExterne();
  if (!LFichiers) return;
  const UString LRacine = LFichiers->GetRepertoireRacineGenre(KGenreFichiersQCMEditeurs);
  if (LRacine.empty()) return;
  const std::vector<UString> LEditeurs = TDirectory::GetDirectories(LRacine);
  if (LEditeurs.empty()) return;
  TImportateurQCM LImportateur;
  if (FabriqueImportateurQCM()) LImportateur = FabriqueImportateurQCM()(FBaseXiSco);
  for (const UString& n : LEditeurs) InstallerEditeur(LRacine, n, LImportateur);
}

void TGestionnaireArticlesInitiauxQCM::InstallerEditeur(const UString& ARacine, const UString& ANom,
                                                        const TImportateurQCM& AImportateur) {
  TXiQCMEditeur* LEditeurs = FBaseXiSco->XiQCMEditeur();
  TXiQCM* LQCM = FBaseXiSco->XiQCM();
  TXiFichierExterne* LFichiers = FBaseXiSco->XiFichierExterne();
  if (!LEditeurs || !LQCM) return;
  // The folder, never a link out of the root.
  UString LDossier;
  try {
    LDossier = TPath::CheminVerifie(ARacine, ANom);
  } catch (const Exception& x) {
    FDossiersIgnores.push_back(Format(RS_DossierEditeurRefuse, {ANom, x.Message()}));
    TracerEchecArticleInitial(LEditeurs, 0, FDossiersIgnores.back());
    return;
  }
  // The publisher, created when missing.
  uint32_t LEditeur = 0;
  TypeQCMEditeur e;
  for (int32_t i = 1; i <= LEditeurs->NbArticles() && LEditeur == 0; ++i)
    if (LEditeurs->Lire(LEditeurs->NumeroDeRang(i), e) && e.NomEditeur == ANom)
      LEditeur = LEditeurs->NumeroDeRang(i);
  if (LEditeur == 0) {
    try {
      if (IPtr<IServiceQCMEditeur> s = ServiceRecense<IServiceQCMEditeur>(FBaseXiSco))
        s->Creer(ANom, LEditeur);
    } catch (...) {
      TracerEchecArticleInitial(LEditeurs, 0, MessageDe(std::current_exception(), u"?"));
      LEditeur = 0;
    }
    if (LEditeur != 0 && !LEditeurs->ArticleExiste(LEditeur)) LEditeur = 0;
  }
  // Its files; a folder that cannot be listed changes nothing of its quizzes.
  std::vector<UString> LTous;
  if (!TDirectory::ListerFichiers(LDossier, u"*", LTous)) {
    FDossiersIgnores.push_back(Format(RS_DossierEditeurIllisible, {ANom}));
    TracerEchecArticleInitial(LEditeurs, LEditeur, FDossiersIgnores.back());
    return;
  }
  std::vector<UString> LXML;
  for (const UString& f : LTous)
    if (EstFichierXML(f)) LXML.push_back(f);
  // The publisher's quizzes and their file names.
  struct TQuiz {
    uint32_t Numero, Fichier;
    UString Nom;
  };
  std::vector<TQuiz> LQuiz;
  if (LEditeur != 0) {
    TypeQCM q;
    for (int32_t i = 1; i <= LQCM->NbArticles(); ++i) {
      const uint32_t n = LQCM->NumeroDeRang(i);
      if (LQCM->Lire(n, q) && q.GenreProprietaire == GPQ_Editeur &&
          q.NumeroProprietaire == LEditeur)
        LQuiz.push_back({n, q.NumeroFichierExterne,
                         LFichiers ? LFichiers->GetNomFichier(q.NumeroFichierExterne) : UString()});
    }
  }
  IPtr<IServiceQCM> LService = ServiceRecense<IServiceQCM>(FBaseXiSco);
  std::vector<uint32_t> LDisparus;
  for (const TQuiz& q : LQuiz)
    if (std::find(LXML.begin(), LXML.end(), q.Nom) == LXML.end()) LDisparus.push_back(q.Numero);
  if (!LDisparus.empty() && LService) {
    try {
      LService->SupprimerTableau(LDisparus, OOT_ContinuerSiErreur);
    } catch (...) {
      TracerEchecArticleInitial(LQCM, LEditeur, MessageDe(std::current_exception(), u"?"));
    }
  }
  if (LEditeur == 0) return;
  for (const UString& x : LXML) {
    // A file may have made several quizzes: all kept while every stored
    // copy is intact, else all deleted (together or none) and the file
    // installed again, so that no quiz is made twice.
    std::vector<uint32_t> LDuFichier;
    bool LIntacts = LFichiers != nullptr;
    for (const TQuiz& q : LQuiz)
      if (q.Nom == x) {
        LDuFichier.push_back(q.Numero);
        LIntacts = LIntacts && LFichiers->FichierSynchronise(q.Fichier);
      }
    if (!LDuFichier.empty()) {
      if (LIntacts) continue;
      try {
        if (LService) LService->SupprimerTableau(LDuFichier, OOT_AnnulerSiErreur);
      } catch (...) {
        TracerEchecArticleInitial(LQCM, LDuFichier.front(),
                                  MessageDe(std::current_exception(), u"?"));
        continue;
      }
    }
    try {
      const UString LFichier = TPath::CheminVerifie(LDossier, x);
      if (!AImportateur) {
        TracerEchecArticleInitial(LQCM, LEditeur, Format(RS_QCMSansImport, {x}));
        continue;
      }
      AImportateur(LFichier, GPQ_Editeur, x, LEditeur, LEditeur);
    } catch (...) {
      // A file that cannot be imported is left out.
      TracerEchecArticleInitial(LQCM, LEditeur, MessageDe(std::current_exception(), u"?"));
    }
  }
}

}  // namespace tessaron
