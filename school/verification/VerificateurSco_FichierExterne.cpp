// The verifier of the external files: no reference of its own; a photo
// stays attached to its person, and every file is referenced exactly once
// (an unreferenced row is deleted; the file on disk is never touched).
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/VisuIndividu.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/verification/CheminPhoto.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LaPhoto, u"La photo ");
TS_RESOURCESTRING(RS_NestPlusReliee, u"n'est plus reliée");
TS_RESOURCESTRING(RS_ALEleve, u"à l'élève");
TS_RESOURCESTRING(RS_AuProfesseur, u"au professeur");
TS_RESOURCESTRING(RS_AuPersonnel, u"au personnel");
TS_RESOURCESTRING(RS_PhotoRattachee, u"la photo a été rattachée");
TS_RESOURCESTRING(RS_PhotoSansPersonne, u"la photo n'a pu être rattachée : aucune personne");
TS_RESOURCESTRING(RS_PhotoSuppressionImpossible, u"suppression impossible");
TS_RESOURCESTRING(RS_FichierTropReference, u"Fichier externe trop referencé");
TS_RESOURCESTRING(RS_FichierNonReference, u"Fichier externe non referencé");

namespace verification_fichiers {

// The person of a photo's path, in the table of its kind; 0 for none.
uint32_t PersonneDePhoto(TBaseXiSco* ABase, TypeGenreIndividu AGenre, UStringView AChemin) {
  const uint32_t LIdent = IdentPersonneDePhoto(AChemin);
  if (LIdent == 0) return 0;
  TXiClientServeur_* t = ABase->GenresAssoc()->Table(AGenre);
  return t ? t->GetNumeroParIdent(LIdent) : 0;
}

// The person of that kind whose photo the file is; 0 for none.
uint32_t TitulaireDePhoto(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t AFichier) {
  switch (AGenre) {
    case GI_Eleve:
      return ABase->XiEleve()->TrouverParPhoto(AFichier);
    case GI_Professeur:
      return ABase->XiProfesseur()->ChercherProfesseurParPhoto(AFichier);
    case GI_Personnel:
      return ABase->XiPersonnel()->TrouverParPhoto(AFichier);
    default:
      return 0;
  }
}

UString TexteGenre(TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case GI_Eleve:
      return Charger(RS_ALEleve);
    case GI_Professeur:
      return Charger(RS_AuProfesseur);
    default:
      return Charger(RS_AuPersonnel);
  }
}

// Gives the person the file as photo through the service of its kind.
void RattacherPhoto(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t APersonne,
                    uint32_t AFichier) {
  switch (AGenre) {
    case GI_Eleve: {
      TypeEleve e;
      ABase->XiEleve()->LireExistant(APersonne, e);
      e.NumeroFichierExternePhoto = AFichier;
      ServiceRequis<IServiceEleve>(ABase)->ModifierSurModele(APersonne, e, false, false, false,
                                                             false, false);
      break;
    }
    case GI_Professeur: {
      TypeProfesseur p;
      ABase->XiProfesseur()->LireExistant(APersonne, p);
      p.NumeroFichierExternePhoto = AFichier;
      ServiceRequis<IServiceProfesseur>(ABase)->ModifierSurModele(APersonne, p, false);
      break;
    }
    case GI_Personnel: {
      TypePersonnel p;
      ABase->XiPersonnel()->LireExistant(APersonne, p);
      p.NumeroFichierExternePhoto = AFichier;
      ServiceRequis<IServicePersonnel>(ABase)->ModifierSurModele(APersonne, p);
      break;
    }
    default:
      break;
  }
}

// A photo (kind 10) whose folder names a kind of person is some person's
// of that kind; the correction gives it to the person whose Ident its name
// holds. Without such a person the article's loop ends on the report; a
// refused change is tried again, up to the framework's cap.
class TVerificateurPhotos : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurPhotos, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeFichierExterne* f = Table()->TrouverArticle(n);
    if (!f || f->Genre != KGenreFichierExternePhoto || !FBaseSco) return;
    for (TypeGenreIndividu g : GenresPersonneDePhoto(f->CheminRelatif)) {
      if (TitulaireDePhoto(FBaseSco, g, n) != 0) continue;
      const uint32_t LPersonne = PersonneDePhoto(FBaseSco, g, f->CheminRelatif);
      UString LNom;
      if (LPersonne != 0)
        if (auto v = CreerVisuIndividu(FBaseSco, g))
          LNom = v->NomEtPrenomIndividuNumero(LPersonne, MNP_Nom_Prenom);
      AErreur = GenerationErreurStandard(
          Format(u"%s %d %s %s %s",
                 {Charger(RS_LaPhoto), n, Charger(RS_NestPlusReliee), TexteGenre(g), LNom}),
          n);
      return;
    }
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeFichierExterne f = Table()->Article(n);
    const std::optional<TypeGenreIndividu> LGenre = GenrePersonneDePhoto(f.CheminRelatif);
    const uint32_t LPersonne = LGenre ? PersonneDePhoto(FBaseSco, *LGenre, f.CheminRelatif) : 0;
    if (LPersonne == 0) {
      AErreur = Nouveau<TErreur>(Charger(RS_PhotoSansPersonne));
      AOptions.Continuer = false;
      return;
    }
    try {
      TPorteeTransaction LNiveau(FBaseXi, 0, TypeRepliTransaction::Tables);
      RattacherPhoto(FBaseSco, *LGenre, LPersonne, n);
      LNiveau.Valider();
      AErreur = Nouveau<TErreur>(Charger(RS_PhotoRattachee));
    } catch (const Exception& e) {
      AErreur = Nouveau<TErreur>(
          Format(u"%s %s", {Charger(RS_PhotoSuppressionImpossible), UString(e.Message())}));
    }
  }

 private:
  TXiFichierExterne* Table() const { return static_cast<TXiFichierExterne*>(FXiObj); }
};

// A file is referenced once: the count goes through the index of each
// field that references the files. An unreferenced row is deleted by the
// table and its later checks skipped; a file referenced several times is
// only reported.
class TVerificateurReferencementUniqueFichierExterne : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurReferencementUniqueFichierExterne, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FNbreReferencants = static_cast<uint32_t>(FXiObj->NbReferencements(n));
    if (FNbreReferencants > 1)
      AErreur = GenerationErreurStandard(Charger(RS_FichierTropReference), n);
    else if (FNbreReferencants == 0)
      AErreur = GenerationErreurStandard(Charger(RS_FichierNonReference), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (FNbreReferencants == 0) {
      FXiObj->Supprimer(n);
      AOptions.SetInterrompu(true);
      return;
    }
    // Which reference is the right one is not for a verifier to choose.
    AOptions.Continuer = false;
  }

 private:
  uint32_t FNbreReferencants = 0;
};

}  // namespace verification_fichiers

namespace {

const TDeclarationVerificateur& VerificateurFichierExterne() {
  static const TDeclarationVerificateur d{
      u"TVerificateurFichierExterne",
      u"TXiFichierExterne",
      {},
      {&FabriquerVerification<verification_fichiers::TVerificateurPhotos>,
       &FabriquerVerification<
           verification_fichiers::TVerificateurReferencementUniqueFichierExterne>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurFichierExterne);

}  // namespace

}  // namespace tessaron
