// The SMS models and the predefined ones.
#include "school/model/life/TableSco_SMSType.h"

namespace tessaron {

namespace {

constexpr TypeOptionsVisibiliteMessage KElevesVSSMS{OVM_Eleves, OVM_VS};

// Labels and texts as delivered; « » are the merge fields' marks.
const TSMSTypePredefini KSMSTypesPredefinis[] = {
    {OCSMST_Pre_ProfMotDePasse,
     u"Connexion des professeurs",
     u"Espace Professeurs\r\nIdentifiant : «IdentifiantProf» Mot de passe : «MotDePasseProf»",
     CM_MotDePasse,
     GI_Professeur,
     {OVM_Client}},
    {OCSMST_Pre_RespAbsenceEleve, u"SMS absence",
     u"«Prénom de l'élève» a été absent(e) de l'établissement aujourd'hui. Merci de nous contacter "
     u"au plus vite "
     u"afin de régulariser cette absence.",
     CM_Absence, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespAbsenceEleveOuverte, u"SMS absence ouverte",
     u"«Prénom de l'élève» est absent(e) de l'établissement depuis «Début absence». Merci de nous "
     u"contacter au "
     u"plus vite afin de régulariser cette absence.",
     CM_Absence, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespCoursManqueEleve, u"SMS cours manqué",
     u"«Prénom de l'élève» a été absent(e) «Horaires absence» au cours de «Matière cours». Merci "
     u"de nous "
     u"contacter au plus vite afin de régulariser cette absence.",
     CM_Absence, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespRetardEleve, u"SMS retard",
     u"«Prénom de l'élève» a été en retard en cours aujourd'hui. Merci de nous contacter au plus "
     u"vite afin de le "
     u"régulariser.",
     CM_Retard, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespRetardEleveCours, u"SMS retard cours",
     u"«Prénom de l'élève» a été en retard de «Durée retard» le «Horaires retard» en cours de "
     u"«Matière cours».",
     CM_Retard, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespRetenueEleve, u"SMS Retenue",
     u"«Prénom de l'élève» sera en retenue «Horaires retenue». Motif : «Motif retenue». Demandeur "
     u": «Demandeur "
     u"retenue».",
     CM_Retenue, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespTIGEleve, u"SMS TIG",
     u"«Prénom de l'élève» aura un TIG de «Horaires TIG». Motif : «Motif TIG». Demandeur : "
     u"«Demandeur TIG».",
     CM_TIG, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespExclusionEleve, u"SMS Exlusion",
     u"«Prénom de l'élève» a été exclu(e) de «Matière cours» par «Demandeur exclusion» «Horaires "
     u"exclusion». "
     u"Motif : «Motif exclusion».",
     CM_Exclusion, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespAbsenceRepasEleve, u"SMS absence repas",
     u"«Prénom de l'élève» a été absent(e) au repas le «Date absence» «Midi/Soir».",
     CM_AbsenceRepas, GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespAbsenceInternatEleve, u"SMS absence internat",
     u"«Prénom de l'élève» a été absent(e) à l'internat «Date absence».", CM_AbsenceInternat,
     GI_Responsable, KElevesVSSMS},
    {OCSMST_Pre_RespMotDePasse,
     u"Connexion des responsables",
     u"Espace Parents\r\nIdentifiant : «IdentifiantResp» Mot de passe : «MotDePasseResp»",
     CM_MotDePasse,
     GI_Responsable,
     {OVM_Eleves, OVM_HTTP}},
    {OCSMST_Pre_PersMotDePasse,
     u"Connexion des personnels",
     u"Espace Vie scolaire\r\nIdentifiant : «IdentifiantPers» Mot de passe : «MotDePassePers»",
     CM_MotDePasse,
     GI_Personnel,
     {OVM_Client}},
};

}  // namespace

std::span<const TSMSTypePredefini> SMSTypesPredefinis(TypeProduitCorvalis AProduit) {
  if (AProduit != PCV_MALVERO) return {};
  return KSMSTypesPredefinis;
}

// --- TXiSMSTypeCP_Base

TXiSMSTypeCP_Base::TXiSMSTypeCP_Base() {
  FIndexGenreLibelle = CreerIndex(false, {u"_GenreDestinataire", u"Libelle"});
  FIndexGenreLibelleProduits =
      CreerIndex(true, {u"_GenreDestinataire", u"Libelle", u"ProduitsUtilisateurs"});
  FIndexCategorieLibelle = CreerIndex(false, {u"_Categorie", u"Libelle"});
  FIndexCategorieLibelleProduits =
      CreerIndex(true, {u"_Categorie", u"Libelle", u"ProduitsUtilisateurs"});
  FIndexGenreCategorieLibelle =
      CreerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});
  FIndexOrigineCreation = CreerIndex(false, {u"_OrigineCreation"});
}

// --- TXiSMSTypeCP

uint32_t TXiSMSTypeCP::TrouverModele(int32_t AGenreDestinataire, const UString& ALibelle,
                                     const TypeProduitsUtilisateurs& AProduits) {
  TypeSMSTypeCP LCle;
  LCle._GenreDestinataire = AGenreDestinataire;
  LCle.Libelle = ALibelle;
  LCle.ProduitsUtilisateurs = AProduits;
  return IndexGenreLibelleProduits()->Chercher(&LCle, 3);
}

// --- TXiSMSType

void TXiSMSType::RemplirPredefini(const TSMSTypePredefini& AModele, TypeSMSTypeCP& r) {
  r._OrigineCreation = EntierDeEnumere(AModele.Origine);
  r._GenreDestinataire = EntierDeEnumere(AModele.Destinataire);
  r._Categorie = EntierDeEnumere(AModele.Categorie);
  r.Libelle = AModele.Libelle;
  r.Texte = AModele.Texte;
  r.ProposeParDefaut = true;
  r.ProduitsUtilisateurs = TypeProduitsUtilisateurs{PCV_MALVERO};
  r._OptionsVisibilite = EntierDeEnsemble(AModele.Options);
}

}  // namespace tessaron
