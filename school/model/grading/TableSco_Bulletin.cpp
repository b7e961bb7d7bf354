// The report-card layouts table.
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

namespace table_bulletin {

// Not a default value: EstNomStandard compares layout names with this text.
TS_RESOURCESTRING(RS_BulletinStandard, u"Standard");
// The part between << and >> goes into the new layout's title as written; nothing in this table
// replaces it.
TS_RESOURCESTRING(RS_BulletinTitre, u"Bulletin du <<Période>>");
TS_RESOURCESTRING(RS_BulletinNomEntete, u"Corvalis");
TS_RESOURCESTRING(RS_BulletinAppreciations, u"Appréciations");
TS_RESOURCESTRING(RS_BulletinProgression, u"Progression");
TS_RESOURCESTRING(RS_BulletinConseil, u"Conseil");
TS_RESOURCESTRING(RS_BulletinAssiduite, u"Assiduité");
TS_RESOURCESTRING(RS_BulletinAutonomie, u"Autonomie");
TS_RESOURCESTRING(RS_BulletinGlobale, u"Appréciation globale");
TS_RESOURCESTRING(RS_BulletinCommentaire1, u"Compliments - Encouragements - Félicitations");
TS_RESOURCESTRING(RS_BulletinCommentaire2, u"Avertissement - Blâme");
TS_RESOURCESTRING(RS_BulletinCommentaire3, u"Commentaire");
TS_RESOURCESTRING(RS_BulletinCPE, u"Appréciation CPE");
TS_RESOURCESTRING(RS_BulletinMentions, u"Mentions");
TS_RESOURCESTRING(RS_BulletinASSR, u"Attestation Scolaire de Sécurité Routière ");
TS_RESOURCESTRING(RS_BulletinB2I, u"Brevet Informatique et Internet");
TS_RESOURCESTRING(RS_BulletinAFPS,
                  u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"");
TS_RESOURCESTRING(RS_BulletinSignataire, u"Le chef d'établissement");
TS_RESOURCESTRING(RS_BulletinCoSignataire, u"Le chef d'établissement-adjoint");

constexpr TColor KBlanc = 0x00FFFFFF;

}  // namespace table_bulletin

using namespace table_bulletin;

// AEntetes may be null: the header reference is then not declared and a new layout gets header
// number 0.
TXiBulletin::TXiBulletin(TXiEntete* AEntetes) : TXiScoDefauts<TypeBulletin>(1), FEntetes(AEntetes) {
  // The name and origin indexes ask a filter for the mode of each row, so uniqueness can depend on
  // the content of the row.
  FIndexNom = CreerIndexDeclare({u"Nom"}, &TXiBulletin::FiltreIndexNom);
  FIndexOrigine = CreerIndexDeclare({u"OrigineCreation"}, &TXiBulletin::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigine);
  // Not unique, since several layouts may use the same header.
  FIndexEntete = CreerIndex(false, {u"NumeroEntete"});
}

void TXiBulletin::DeclarerReferencements() {
  TXiScoDefauts<TypeBulletin>::DeclarerReferencements();
  // Layouts of files before 22 may name no header; a new one takes the
  // default header.
  if (FEntetes) DeclarerReference({u"NumeroEntete"}, FEntetes, true);
}

void TXiBulletin::ValeursParDefaut(TypeBulletin& r) {
  // The base class fills the record first, so that the values set below win over its own.
  TXiScoDefauts<TypeBulletin>::ValeursParDefaut(r);
  r.OrigineCreation = OCB_Utilisateur;
  r.Titre = Charger(RS_BulletinTitre);
  r.AfficherEnTete = true;
  r.NomEntete = Charger(RS_BulletinNomEntete);
  r.AfficherNaissance = r.AfficherEffectif = r.AfficherProfPrincipal =
      r.DestinataireFormatEnveloppe = true;
  r.AfficherDestinataire = AD_AfficherAdresse;
  r.EvolutionEleve = {};
  r.AfficherMoyenneEleve = r.AfficherMoyenneEleveEnGras = r.AfficherMoyenneClasse =
      r.AfficherMoyenneGenerale = true;
  // The count matches the three titles set just below; only the first title has its flag on.
  r.NombreAppreciations = 3;
  r.Appreciations = {TypeIntituleBulletin{Charger(RS_BulletinAppreciations), true},
                     TypeIntituleBulletin{Charger(RS_BulletinProgression), false},
                     TypeIntituleBulletin{Charger(RS_BulletinConseil), false}};
  r.AfficherAbsences_Pied = r.AfficherRetards_Pied = true;
  // The reset must come before the loop, which then turns on just the four listed kinds; done
  // after it, it would erase them.
  r.OrientationVisible = {};
  for (TypeGenreOrientation o :
       {CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil, CO_DecisionConseil})
    r.OrientationVisible[o] = true;
  // This is not the length of the list below, which sets eight titles. Those are placed by
  // position, so inserting or moving one shifts the titles after it onto other appraisals.
  r.NombreAppreciationsGenerales = 3;
  // Indexed by the general appraisals: attendance, autonomy, overall, the
  // three comments, the school-life adviser's, the mentions.
  r.AppreciationsGenerales = {TypeIntituleBulletin{Charger(RS_BulletinAssiduite), false},
                              TypeIntituleBulletin{Charger(RS_BulletinAutonomie), false},
                              TypeIntituleBulletin{Charger(RS_BulletinGlobale), true},
                              TypeIntituleBulletin{Charger(RS_BulletinCommentaire1), false},
                              TypeIntituleBulletin{Charger(RS_BulletinCommentaire2), false},
                              TypeIntituleBulletin{Charger(RS_BulletinCommentaire3), false},
                              TypeIntituleBulletin{Charger(RS_BulletinCPE), true},
                              TypeIntituleBulletin{Charger(RS_BulletinMentions), false}};
  r.ASSR = {Charger(RS_BulletinASSR), false};
  r.B2I = {Charger(RS_BulletinB2I), false};
  r.AFPS = {Charger(RS_BulletinAFPS), false};
  r.AffichageCompetence.AfficherPilier = {};
  r.NomSignataire = Charger(RS_BulletinSignataire);
  r.NomCoSignataire = Charger(RS_BulletinCoSignataire);
  r.AfficherNomCoSignataire = r.AfficherCoSignature = false;
  r.OrientationPortrait = true;
  // The loop variable is a reference, so each element of the record is reset in place to a cleared
  // flag and white.
  for (TypeEsthetiqueBulletin& e : r.EsthetiqueBulletin) e = {false, KBlanc};
  // The default header is read once, when the record is filled. The layout keeps that number, so
  // choosing another default later does not change it.
  r.NumeroEntete = FEntetes ? FEntetes->NumeroEnteteParDefaut() : 0;
}

bool TXiBulletin::EstNomStandard(UStringView ANom) {
  // Case is ignored, so "STANDARD" and "standard" both match. The comparison is with the loaded
  // resource text, not with a literal.
  return ComparerSelonLocale(ANom, Charger(RS_BulletinStandard), NORM_IGNORECASE) == 0;
}

TypeModeIndexation TXiBulletin::FiltreIndexOrigineCreation(
    const TypeBulletin& AEnregistrement) const {
  // Layouts made by users can all carry OCB_Utilisateur. Left out of the index, they do not clash,
  // while each predefined origin stays limited to one row.
  return EstPredefini(AEnregistrement) ? modeUnique : modeNonIndexe;
}

TypeModeIndexation TXiBulletin::FiltreIndexNom(const TypeBulletin& AEnregistrement) const {
  // Several layouts may have no name, but two layouts may not share a real one. Nameless rows are
  // still indexed, only without the uniqueness rule.
  return AEnregistrement.Nom.empty() ? modeNonUnique : modeUnique;
}

uint32_t TXiBulletin::ChercherParNom(UStringView ANom) {
  // Nameless rows are not unique in the index, so an empty name could not designate one layout.
  if (ANom.empty()) return 0;
  // The index reads only Nom, so a default record with that field set is enough as a search key.
  TypeBulletin LCle;
  LCle.Nom = UString(ANom);
  return FIndexNom->Chercher(&LCle, 0);
}

bool TXiBulletin::AucunBulletinAvecECTS() const {
  // Ranks start at 1 and include NbArticles(). The walk stops at the first layout that shows ECTS;
  // a rank without a row is passed over, and an empty table gives true.
  for (int32_t i = 1; i <= NbArticles(); ++i)
    if (const TypeBulletin* r = TrouverArticle(NumeroDeRang(i)); r && r->AfficherECTS) return false;
  return true;
}

}  // namespace tessaron
