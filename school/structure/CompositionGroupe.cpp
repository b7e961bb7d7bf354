#include "school/structure/CompositionGroupe.h"

#include <algorithm>
#include <cstdio>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/structure/ServiceSco_GestionGAEV.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AjoutComposanteGroupeAvecCours,
                  u"Ajout d'une composante à un groupe qui a des cours : non disponible");

namespace {

using GC = TypeGenreRessource;

TypeDomaine SemainesToutesCompositionGroupe() {
  return TypeDomaine::DepuisValeur(~uint64_t(0));
}

bool CompositionGroupeAvecCours(TBaseXiSco* ABase, uint32_t AGroupe) {
  return !ABase->XiRelationCoursRessource()
              ->ListerRelationsParRessource(AGroupe, GC::Groupe)
              .empty();
}

}  // namespace

uint32_t AjoutComposante(TBaseXiSco* ABase, const TypeDateEffet& ADateEffetAjout,
                         const TypeDateEffet& ADateEffetLiens, uint32_t AGroupe,
                         uint32_t AComposante, TypeGenreRessource AGenre,
                         const TOptionsAjoutComposante& AOptions,
                         std::vector<TypeGenreRessourceEtNumero>& ALiees) {
  ALiees.clear();
  if (AGenre != GC::Classe && AGenre != GC::PartieDivision)
    throw EErreurGroupeComposanteMauvaisGenre();
  if (AGenre == GC::Classe)
    TCustomXi::VerifierArticleExiste(ABase->XiClasse(), AComposante, false);
  else
    TCustomXi::VerifierArticleExiste(ABase->XiPartieDeClasse(), AComposante, false);
  TypeListeGenreRessourceEtNumero LListe;
  ABase->RequetesRessource()->RessourcesLiees(ADateEffetLiens, AGenre, AComposante, true, true,
                                              false, false, LListe);
  const bool LSansLiensParties = OptionsNebrix().LiensPossiblesDansCoursEtGroupe;
  for (const TypeGenreRessourceEtNumero& r : LListe) {
    if (r.Genre == AGenre && r.Numero == AComposante) continue;
    if (r.Genre != GC::Classe && r.Genre != GC::PartieDivision) continue;
    if (AGenre == GC::PartieDivision && LSansLiensParties && r.Genre != GC::Classe) continue;
    if (std::find(ALiees.begin(), ALiees.end(), r) == ALiees.end()) ALiees.push_back(r);
  }
  TXiRelationGroupeComposante* tg = ABase->XiRelationGroupeComposante();
  if (tg->EstComposanteDuGroupe(AGroupe, AGenre, AComposante))
    throw EErreurGroupeComposanteDansGroupe();
  for (const TypeGenreRessourceEtNumero& r : ALiees)
    if (tg->EstComposanteDuGroupe(AGroupe, r.Genre, r.Numero))
      throw EErreurGroupeComposanteLieeGroupe();
  if (!ServiceRequis<IServiceIntegriteGAEV>(ABase)->ComposanteCompatibleGAEV(AGroupe, AGenre,
                                                                             AComposante))
    throw EErreurGroupeComposanteIncompatibleGAEV();
  // An addition never duplicates the group: the duplication is asked in its
  // inactive form.
  TParametresAnnee* an = ABase->ParametresAnnee();
  if (!AOptions.Direct &&
      !EstDateEffetSurAnneeEntiere(ADateEffetAjout, an->GetPremiereDate(), an->GetDerniereDate()))
    (void)DuplicationNecessaire(ABase, AGroupe, ADateEffetAjout, false, {}, {});
  const uint32_t LGroupe = AGroupe;
  if (!ABase->XiGroupe()->ArticleExiste(LGroupe)) throw EErreurGroupeComposanteDuplicationGroupe();
  if (!AOptions.SansCours && CompositionGroupeAvecCours(ABase, LGroupe))
    throw EOperationNonApplicable(Charger(RS_AjoutComposanteGroupeAvecCours));
  if (AOptions.Test) return LGroupe;
  uint32_t LCree = 0;
  ServiceRequis<IServiceRelationGroupeComposante>(ABase)->Creer(LGroupe, AGenre, AComposante,
                                                                LCree);
  if (IPtr<IServiceModificationRessource> m = ServiceRecense<IServiceModificationRessource>(ABase))
    m->MarquerModifieeALaDateRessourceDuGenre(GroupeEx, LGroupe, {gmrKiv, gmrKivActualise},
                                              SemainesToutesCompositionGroupe());
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(ABase);
  if (tg->NombreComposantes(LGroupe) == 1)
    s->ModifierNiveau(LGroupe, ABase->RequetesGroupe()->NiveauDuGroupe(LGroupe));
  s->ActualiserGenreNotation(LGroupe);
  s->MettreAJourContratSiNecessaire(LGroupe);
  return LGroupe;
}

bool DuplicationNecessaire(TBaseXiSco* ABase, uint32_t AGroupe, const TypeDateEffet& ADateEffet,
                           bool AActif, const std::vector<TypeGenreRessourceEtNumero>& AQuittent,
                           const std::vector<TypeGenreRessourceEtNumero>& AGardent) {
  if (!AActif) return false;
  TRequetesEleve* q = ABase->RequetesEleve();
  TXiRelationGroupeComposante* tg = ABase->XiRelationGroupeComposante();
  auto Dans = [&](uint32_t AEleve, const TypeGenreRessourceEtNumero& r, TDateTime ADate) {
    return q->EstEleveDansRessource(AEleve, r.Genre, r.Numero, ADate, ADate, TypeModeGAEV::mgTous);
  };
  // Also in a class part of the group outside AListe.
  auto DansAutrePartie = [&](uint32_t AEleve, const std::vector<TypeGenreRessourceEtNumero>& AListe,
                             TDateTime ADate) {
    for (uint32_t p : tg->ListerPartiesDuGroupe(AGroupe)) {
      const TypeGenreRessourceEtNumero r{GC::PartieDivision, p};
      if (std::find(AListe.begin(), AListe.end(), r) != AListe.end()) continue;
      if (Dans(AEleve, r, ADate)) return true;
    }
    return false;
  };
  auto HorsEffet = [&](TDateTime ADate) {
    if (ADateEffet.DebutDateEffet.Valeur != 0 && ADate.Valeur < ADateEffet.DebutDateEffet.Valeur)
      return true;
    return ADateEffet.FinDateEffet.Valeur != 0 && ADate.Valeur > ADateEffet.FinDateEffet.Valeur;
  };
  for (uint32_t LService : ABase->XiService()->ListerServicesDeGroupe(AGroupe))
    for (uint32_t d : ABase->XiDevoir()->DevoirsDuService(LService)) {
      const TDateTime LDate = ABase->XiDevoir()->DateDuDevoir(d);
      if (!HorsEffet(LDate)) continue;
      for (uint32_t n : ABase->XiNoteDEleve()->NotesDuDevoir(d)) {
        const uint32_t e = ABase->XiNoteDEleve()->Article(n).NumeroEleve;
        if (std::any_of(AGardent.begin(), AGardent.end(),
                        [&](const auto& r) { return Dans(e, r, LDate); })) {
          if (!DansAutrePartie(e, AGardent, LDate)) return true;
        } else if (std::any_of(AQuittent.begin(), AQuittent.end(),
                               [&](const auto& r) { return Dans(e, r, LDate); })) {
          if (!DansAutrePartie(e, AQuittent, LDate)) return true;
        }
      }
    }
  return false;
}

UString NomGroupeHistorique(UStringView ANom, TDateTime ADate,
                            const std::function<bool(const UString&)>& AEstPris) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate.Valeur, a, m, j);
  char LDate[16];
  std::snprintf(LDate, sizeof LDate, "%02d/%02d/%04d", int(j), int(m), int(a));
  const UString LBase = UString(ANom) + u"_" + U(LDate);
  UString r = LBase;
  for (int32_t i = 1; AEstPris(r); ++i) r = LBase + u"_" + U(std::to_string(i));
  return r;
}

uint32_t DupliquerGroupePourHistorique(TBaseXiSco* ABase, uint32_t AGroupe, bool ACopierComposantes,
                                       bool ADeplacerNotation) {
  TXiGroupe* t = ABase->XiGroupe();
  const TypeGroupe* x = t->TrouverArticle(AGroupe);
  if (!x) return 0;
  TypeGroupe LModele = *x;
  if (ADeplacerNotation && !ABase->XiService()->ListerServicesDeGroupe(AGroupe).empty())
    throw EOperationNonApplicable(
        Format(Charger(RS_ServiceNonRecense), {UString(u"IServiceService")}));
  const TDateTime LAujourdhui = AujourdhuiModele();
  auto KIVPris = [&](const UString& n) { return t->ChercherParNomKIV(n) != 0; };
  auto MALVEROPris = [&](const UString& n) { return t->ChercherParNomMALVERO(n) != 0; };
  UString LKIV, LMALVERO;
  if (MinusculesLocale(LModele.NomKIV) == MinusculesLocale(LModele.NomMALVERO)) {
    LKIV = NomGroupeHistorique(LModele.NomKIV, LAujourdhui,
                               [&](const UString& n) { return KIVPris(n) || MALVEROPris(n); });
    LMALVERO = LKIV;
  } else {
    LKIV = NomGroupeHistorique(LModele.NomKIV, LAujourdhui, KIVPris);
    LMALVERO = NomGroupeHistorique(LModele.NomMALVERO, LAujourdhui, MALVEROPris);
  }
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(ABase);
  s->ModifierNomsKIVetMALVERO(AGroupe, LKIV, LMALVERO);
  uint32_t LNouveau = 0;
  s->CreerSurModele(LModele, LNouveau);
  if (ACopierComposantes) {
    IPtr<IServiceRelationGroupeComposante> c =
        ServiceRequis<IServiceRelationGroupeComposante>(ABase);
    for (const TypeGenreRessourceEtNumero& r :
         ABase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(AGroupe)) {
      uint32_t n = 0;
      c->Creer(LNouveau, r.Genre, r.Numero, n);
    }
  }
  return LNouveau;
}

UString NomPartieLibre(TBaseXiSco* ABase, uint32_t APartition, UStringView ANom,
                       uint32_t ANumeroDepart) {
  TXiPartieDeClasse* t = ABase->XiPartieDeClasse();
  if (t->ChercherPartieParNom(APartition, ANom) == 0) return UString(ANom);
  // Past two digits the numbered form is the name marked in error.
  for (uint32_t i = ANumeroDepart + 1;; ++i) {
    const UString r = FormaterNomNumerote(ANom, 16, i, 2);
    if (i > 99 || t->ChercherPartieParNom(APartition, r) == 0) return r;
  }
}

UString NomPartitionLibre(TBaseXiSco* ABase, uint32_t AClasse, UStringView ANom,
                          uint32_t& ACompteur) {
  TXiPartition* t = ABase->XiPartition();
  if (t->ChercherPartitionParNom(AClasse, ANom) == 0) return UString(ANom);
  for (;;) {
    const UString r = FormaterNomNumerote(ANom, 12, ++ACompteur, 2);
    if (ACompteur > 99 || t->ChercherPartitionParNom(AClasse, r) == 0) return r;
  }
}

}  // namespace tessaron
